#pragma once

#include <memory>

#include "game/meta/i_reward.h"

namespace flockguard {

class Currency;

// Some amount of a currency, added to its count when taken. It is also what a won level hands
// to the win popup.
class CurrencyReward final : public IReward {
  FG_REFLECTED(CurrencyReward, IReward)

 public:
  CurrencyReward() = default;
  CurrencyReward(std::shared_ptr<Currency> given, int amount);

  // Without a currency nothing is given, and that is logged once.
  void TakeReward() override;
  bool CanTakeReward() const override { return currency != nullptr; }

  // Stored as "Сurrency", with a Cyrillic first letter.
  std::shared_ptr<Currency> currency;
  int count = 0;

 private:
  bool reportedMissingCurrency_ = false;
};

}  // namespace flockguard
