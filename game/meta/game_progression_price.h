#pragma once

#include "game/meta/i_price.h"

namespace flockguard {

// Asks for a number of won games; the wins are not used up.
class GameProgressionPrice final : public IPrice {
  FG_REFLECTED(GameProgressionPrice, IPrice)

 public:
  GameProgressionPrice() = default;
  explicit GameProgressionPrice(int victories) : requiresVictories(victories) {}

  bool IsCanBuy() const override;
  void Buy() override {}

  int requiresVictories = 4;
};

}  // namespace flockguard
