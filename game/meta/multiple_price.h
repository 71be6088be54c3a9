#pragma once

#include <memory>
#include <vector>

#include "game/meta/i_price.h"

namespace flockguard {

// Several prices paid together: affordable when each one is (no prices: always).
class MultiplePrice final : public IPrice {
  FG_REFLECTED(MultiplePrice, IPrice)

 public:
  bool IsCanBuy() const override;
  // Pays each in list order, without testing again.
  void Buy() override;

  std::vector<std::unique_ptr<IPrice>> prices;
};

}  // namespace flockguard
