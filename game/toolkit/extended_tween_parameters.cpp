/*
 * Registers the tween settings and puts the update stage and ease on a tween; ApplyTo leaves out
 * the duration, which the effects pass when they create the tween.
 */
#include "game/toolkit/extended_tween_parameters.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(ExtendedTweenParameters) {
  type.Field("Duration", &ExtendedTweenParameters::duration)
      .Field("Update", &ExtendedTweenParameters::update)
      .Field("Ease", &ExtendedTweenParameters::ease);
}

void ExtendedTweenParameters::ApplyTo(engine::TweenHandle& tween) const {
  tween.SetUpdate(update).SetEase(ease);
}

}  // namespace flockguard
