#pragma once

#include "game/toolkit/extended_tween_parameters.h"
#include "game/toolkit/transform_switch_effect.h"

namespace flockguard {

// Sets the target's local scale to `initialValue`, then grows it by `delta`. A running tween of the
// target is stopped first, so the newest one wins.
class DoScaleTransformEffect final : public TransformSwitchEffect {
  FG_REFLECTED(DoScaleTransformEffect, TransformSwitchEffect)

 public:
  engine::Vector3 delta{1, 1, 1};
  bool useLocal = true;
  ExtendedTweenParameters tweenParameters;

  void Apply(engine::Transform& target, Completion onComplete) override;
};

}  // namespace flockguard
