#pragma once

#include "game/meta/i_price.h"

namespace flockguard {

// Costs nothing: always affordable, paying takes nothing.
class Free final : public IPrice {
  FG_REFLECTED(Free, IPrice)

 public:
  bool IsCanBuy() const override { return true; }
  void Buy() override {}
};

}  // namespace flockguard
