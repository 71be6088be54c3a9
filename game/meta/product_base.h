#pragma once

#include <memory>
#include <type_traits>

#include "game/meta/i_price.h"
#include "game/meta/i_product.h"
#include "game/meta/i_reward.h"
#include "game/meta/purchase.h"

namespace flockguard {

// A product whose reward and price are of the kinds TReward and TPrice (an upgrade step's record
// and a currency price, say); Reward() and Price() give them with those types.
template <typename TReward, typename TPrice>
class ProductBase : public IProduct {
  static_assert(std::is_base_of_v<IReward, TReward> && std::is_base_of_v<IPrice, TPrice>);

 public:
  TReward* Reward() const override { return reward_.get(); }
  TPrice* Price() const override { return price_.get(); }
  void SetReward(std::unique_ptr<TReward> reward) { reward_ = std::move(reward); }
  void SetPrice(std::unique_ptr<TPrice> price) { price_ = std::move(price); }

  bool CanBuy() const override { return Purchase::IsPossible(Price(), Reward()); }

  bool TryBuy() override {
    if (!CanBuy()) return false;
    Purchase::PayAndGive(Price(), Reward());
    return true;
  }

 protected:
  std::unique_ptr<TReward> reward_;
  std::unique_ptr<TPrice> price_;
};

}  // namespace flockguard
