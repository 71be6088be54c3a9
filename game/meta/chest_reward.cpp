/*
 * Treats a list of rewards as one, skipping empty entries.
 */
#include "game/meta/chest_reward.h"

#include <algorithm>

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(ChestReward) {
  type.Field("Rewards", &ChestReward::rewards);
}

// Does not ask CanTakeReward itself; a caller that needs all or nothing asks first.
void ChestReward::TakeReward() {
  for (const std::unique_ptr<IReward>& reward : rewards) {
    if (reward) reward->TakeReward();
  }
}

bool ChestReward::CanTakeReward() const {
  // An empty list passes, as all_of is true for no elements.
  return std::all_of(rewards.begin(), rewards.end(), [](const std::unique_ptr<IReward>& reward) {
    return reward == nullptr || reward->CanTakeReward();
  });
}

}  // namespace flockguard
