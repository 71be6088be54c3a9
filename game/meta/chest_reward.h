#pragma once

#include <memory>
#include <vector>

#include "game/meta/i_reward.h"

namespace flockguard {

// Several rewards given together, in list order.
class ChestReward final : public IReward {
  FG_REFLECTED(ChestReward, IReward)

 public:
  void TakeReward() override;
  // Only when every reward in it can be given, so that a purchase never pays for half a chest.
  bool CanTakeReward() const override;

  std::vector<std::unique_ptr<IReward>> rewards;
};

}  // namespace flockguard
