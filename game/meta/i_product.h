#pragma once

namespace flockguard {

class IPrice;
class IReward;

// One price and one reward, bought together.
class IProduct {
 public:
  virtual ~IProduct() = default;

  // Null when none is set: no reward gives nothing, no price costs nothing.
  virtual IReward* Reward() const = 0;
  virtual IPrice* Price() const = 0;
  virtual bool CanBuy() const = 0;
  // Pays, then gives the reward; false, with nothing changed, when it cannot be bought.
  virtual bool TryBuy() = 0;
};

}  // namespace flockguard
