#pragma once

#include <string>

#include "engine/anim/animation.h"
#include "game/actions/action_base.h"

namespace flockguard {

// Cross-fades a legacy animation to the clip `_animationName` once the current one is over.
class QueueAnimationAction : public ActionBase {
  FG_REFLECTED(QueueAnimationAction, ActionBase)

 public:
  void Fire() override;

  engine::Ref<engine::Animation> animation;
  std::string animationName;
};

}  // namespace flockguard
