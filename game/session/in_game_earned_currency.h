#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "game/framework/event_disposal.h"
#include "game/meta/currency_reward.h"

namespace flockguard {

class Currency;

// Counts what `observedCurrency` gained or lost during one game, for the win's reward: every
// change of its count while this is active, back to 0 at "EndGame".
class InGameEarnedCurrency final : public engine::Behaviour {
  FG_REFLECTED(InGameEarnedCurrency, engine::Behaviour)

 public:
  void OnEnable() override;
  void OnDisable() override;

  // What was earned since the last reset, in the observed currency.
  CurrencyReward GenerateReward() const;
  int Count() const { return count_; }

  std::shared_ptr<Currency> observedCurrency;

 private:
  void Add(int different);
  void Reset();

  int count_ = 0;
  EventDisposal eventDisposal_;
};

}  // namespace flockguard
