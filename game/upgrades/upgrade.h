#pragma once

#include "game/meta/i_reward.h"

namespace flockguard {

// One step of an upgrade chain, with whatever data the game gives it (a damage, a rate). Taken as
// a reward it gives nothing: buying a step moves its holder's index instead.
class Upgrade : public IReward {
  FG_REFLECTED(Upgrade, IReward)

 public:
  void TakeReward() override {}

 protected:
  Upgrade() = default;
};

}  // namespace flockguard
