#pragma once

#include "game/toolkit/extended_tween_parameters.h"
#include "game/toolkit/transform_switch_effect.h"

namespace flockguard {

// Moves the target by `delta` in its parent's space, from where it stands (`useLocal`) or from
// `initialValue`. A running tween of the target is stopped first, so the newest one wins.
class DoLocalMoveTransformEffect final : public TransformSwitchEffect {
  FG_REFLECTED(DoLocalMoveTransformEffect, TransformSwitchEffect)

 public:
  engine::Vector3 delta{0, 0.5f, 0};
  bool useLocal = true;
  ExtendedTweenParameters tweenParameters;

  void Apply(engine::Transform& target, Completion onComplete) override;
};

}  // namespace flockguard
