/*
 * Sums the changes of one currency while enabled and turns the total into a reward on request.
 * Losses count too: +10 and then -3 leaves 7.
 */
#include "game/session/in_game_earned_currency.h"

#include "engine/reflect/type_builder.h"
#include "game/framework/event_manager.h"
#include "game/framework/game_states_em.h"
#include "game/meta/count_arithmetic.h"
#include "game/meta/currency.h"

namespace flockguard {

FG_DEFINE_TYPE(InGameEarnedCurrency) {
  type.Field("ObservedCurrency", &InGameEarnedCurrency::observedCurrency)
      .Field("_count", &InGameEarnedCurrency::count_);
}

void InGameEarnedCurrency::OnEnable() {
  if (observedCurrency) {
    AddTo(observedCurrency->CountChanged().Add(
              CurrencyDifferentChange::Bind(*this, &InGameEarnedCurrency::Add)),
          eventDisposal_);
  }
  // The end of the game clears the total, so the reward must be generated before that event.
  AddTo(EventManager::Add(GameStatesEM::EndGame,
                          EventCallback<>::Bind(*this, &InGameEarnedCurrency::Reset)),
        eventDisposal_);
}

// Only the subscriptions end here; the count stays and goes on from its value when enabled again.
void InGameEarnedCurrency::OnDisable() {
  eventDisposal_.Dispose();
}

CurrencyReward InGameEarnedCurrency::GenerateReward() const {
  return CurrencyReward(observedCurrency, count_);
}

void InGameEarnedCurrency::Add(int different) {
  count_ = AddCounts(count_, different);
}

void InGameEarnedCurrency::Reset() {
  count_ = 0;
}

}  // namespace flockguard
