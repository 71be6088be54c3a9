#pragma once

#include <vector>

#include "game/actions/action_base.h"

namespace flockguard {

// Fires one of its actions, each as likely, drawn from the world's seeded generator.
class RandomSampleAction : public ActionBase {
  FG_REFLECTED(RandomSampleAction, ActionBase)

 public:
  void Fire() override;

  std::vector<engine::Ref<ActionBase>> actions;
};

}  // namespace flockguard
