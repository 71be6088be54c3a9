/*
 * Tests and carries out a purchase, accepting null for the price or the reward.
 */
#include "game/meta/purchase.h"

#include "game/meta/i_price.h"
#include "game/meta/i_reward.h"
#include "game/persistence/save_system.h"

namespace flockguard {

bool Purchase::IsPossible(const IPrice* price, const IReward* reward) {
  return (price == nullptr || price->IsCanBuy()) && (reward == nullptr || reward->CanTakeReward());
}

void Purchase::PayAndGive(IPrice* price, IReward* reward) {
  // Has to be opened before Buy and stay in scope past TakeReward, since its lifetime groups the
  // saves of both.
  SaveSystem::Transaction together;
  if (price) price->Buy();
  if (reward) reward->TakeReward();
}

}  // namespace flockguard
