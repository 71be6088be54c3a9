#pragma once

#include <limits>

#include "game/meta/currency.h"

namespace flockguard {

// A stored currency whose count is set no higher than `maxCount`. A stored count above it (from
// an earlier, larger maximum) reads as it is.
class LimitedCurrency final : public Currency {
  FG_REFLECTED(LimitedCurrency, Currency)

 public:
  void SetCount(int value) override;

  int maxCount = std::numeric_limits<int>::max();
};

}  // namespace flockguard
