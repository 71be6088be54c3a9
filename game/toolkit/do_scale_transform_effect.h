#pragma once

#include "game/toolkit/extended_tween_parameters.h"
#include "game/toolkit/transform_switch_effect.h"

namespace flockguard {

// Sets the target's local scale to InitialValue, then grows it by `_delta`. A running tween of the
// target is stopped first, so the newest one wins.
class DoScaleTransformEffect final : public TransformSwitchEffect {
  FG_REFLECTED(DoScaleTransformEffect, TransformSwitchEffect)

 public:
  engine::Vector3 _delta{1, 1, 1};
  bool _useLocal = true;
  ExtendedTweenParameters _tweenParameters;

  void Apply(engine::Transform& target, Completion onComplete) override;
};

}  // namespace flockguard
