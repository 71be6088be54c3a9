#pragma once

#include <string>

#include "game/meta/i_reward.h"

namespace flockguard {

// Raises the bus's event of that name, for rewards that some other system hands out.
class CustomEventReward final : public IReward {
  FG_REFLECTED(CustomEventReward, IReward)

 public:
  void TakeReward() override;

  std::string eventName;
};

}  // namespace flockguard
