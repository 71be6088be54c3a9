#pragma once

#include "engine/tween/ease.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/tween_options.h"
#include "game/toolkit/tween_parameters.h"

namespace flockguard {

// Tween parameters with the frame stage that advances the tween and its easing curve.
struct ExtendedTweenParameters : TweenParameters {
  FG_RECORD(ExtendedTweenParameters)
  engine::UpdateType update = engine::UpdateType::Normal;
  engine::Ease ease = engine::Ease::Linear;

  // Gives `tween` the update type and ease (the tween library's own default ease is not linear).
  void ApplyTo(engine::TweenHandle& tween) const;
};

}  // namespace flockguard
