#include "game/meta/purchase.h"

#include <optional>

#include "engine/platform/preference_store.h"
#include "engine/platform/preferences.h"
#include "game/meta/i_price.h"
#include "game/meta/i_reward.h"

namespace flockguard {

bool Purchase::IsPossible(const IPrice* price, const IReward* reward) {
  return (price == nullptr || price->IsCanBuy()) && (reward == nullptr || reward->CanTakeReward());
}

void Purchase::PayAndGive(IPrice* price, IReward* reward) {
  std::optional<engine::PreferenceStore::Transaction> together;
  if (engine::PreferenceStore* store = engine::Preferences::Current()) together.emplace(*store);
  if (price) price->Buy();
  if (reward) reward->TakeReward();
}

}  // namespace flockguard
