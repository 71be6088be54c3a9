/*
 * Tweens the target's scale to `delta` above its start, with duration, stage and ease from
 * `tweenParameters`, and passes the callback to the tween only when there is one.
 */
#include "game/toolkit/do_scale_transform_effect.h"

#include "engine/core/transform.h"
#include "engine/reflect/type_builder.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"

namespace flockguard {

FG_DEFINE_TYPE(DoScaleTransformEffect) {
  type.Field("_delta", &DoScaleTransformEffect::delta)
      .Field("_useLocal", &DoScaleTransformEffect::useLocal)
      .Field("_tweenParameters", &DoScaleTransformEffect::tweenParameters);
}

void DoScaleTransformEffect::Apply(engine::Transform& target, Completion onComplete) {
  target.set_localScale(initialValue);
  const engine::Vector3 start = useLocal ? target.localScale() : initialValue;
  engine::Tweens::Kill(target);
  // `delta` is added, not multiplied: a start of (1, 1, 1) and the default delta end at (2, 2, 2).
  engine::TweenHandle tween = engine::DOScale(target, start + delta, tweenParameters.duration);
  tweenParameters.ApplyTo(tween);
  if (onComplete) tween.OnComplete(std::move(onComplete));
}

}  // namespace flockguard
