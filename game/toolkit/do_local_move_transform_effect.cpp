/*
 * Replaces the target's running tween with a move to the start plus `delta`, set up by
 * `tweenParameters`.
 */
#include "game/toolkit/do_local_move_transform_effect.h"

#include "engine/core/transform.h"
#include "engine/reflect/type_builder.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"

namespace flockguard {

FG_DEFINE_TYPE(DoLocalMoveTransformEffect) {
  type.Field("_delta", &DoLocalMoveTransformEffect::delta)
      .Field("_useLocal", &DoLocalMoveTransformEffect::useLocal)
      .Field("_tweenParameters", &DoLocalMoveTransformEffect::tweenParameters);
}

void DoLocalMoveTransformEffect::Apply(engine::Transform& target, Completion onComplete) {
  // Killed before the new tween exists, or the call would stop that one too.
  engine::Tweens::Kill(target);
  // With `useLocal`, finished moves add up: from y 1 the default delta leads to 1.5, then 2.
  const engine::Vector3 start = useLocal ? target.localPosition() : initialValue;
  engine::TweenHandle tween = engine::DOLocalMove(target, start + delta, tweenParameters.duration);
  tweenParameters.ApplyTo(tween);
  if (onComplete) tween.OnComplete(std::move(onComplete));
}

}  // namespace flockguard
