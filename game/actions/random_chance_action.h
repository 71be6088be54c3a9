#pragma once

#include "game/actions/action_base.h"

namespace flockguard {

// Fires its action with a chance of `PercentageChance` in a hundred: 0 never, 100 always. The
// draw comes from the world's seeded generator, so a replay draws the same.
class RandomChanceAction : public ActionBase {
  FG_REFLECTED(RandomChanceAction, ActionBase)

 public:
  void Fire() override;

  int percentageChance = 0;
  engine::Ref<ActionBase> action;
};

}  // namespace flockguard
