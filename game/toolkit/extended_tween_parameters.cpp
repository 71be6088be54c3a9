#include "game/toolkit/extended_tween_parameters.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(ExtendedTweenParameters) {
  type.Field("Duration", &ExtendedTweenParameters::Duration)
      .Field("Update", &ExtendedTweenParameters::Update)
      .Field("Ease", &ExtendedTweenParameters::Ease);
}

void ExtendedTweenParameters::ApplyTo(engine::TweenHandle& tween) const {
  tween.SetUpdate(Update).SetEase(Ease);
}

}  // namespace flockguard
