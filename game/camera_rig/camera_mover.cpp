/*
 * Approaches a goal step by step: each call reads the present position anew and tweens over part
 * of what is left, so repeated calls with a share below 1 close in by ever smaller steps.
 */
#include "game/camera_rig/camera_mover.h"

#include <utility>

#include "engine/core/transform.h"
#include "engine/math/scalar.h"
#include "engine/math/vector.h"
#include "engine/reflect/type_builder.h"
#include "engine/tween/transform_tweens.h"

namespace flockguard {

FG_DEFINE_TYPE(CameraMover) {
  type.Field("_availableDirections", &CameraMover::availableDirections);
}

void CameraMover::MoveTowards(const engine::Vector3& target, float speed, float time,
                              std::function<void()> onComplete) {
  // A goal with a NaN or infinite coordinate is dropped; `onComplete` is then not called.
  if (!engine::IsFinite(target)) return;
  const float share = engine::Clamp01(speed);
  const engine::Vector3 from = transform().position();
  const engine::Vector3 goal = engine::Scale(availableDirections, target);
  // From 0 towards 10 with speed 0.125, the tween ends at 1.25.
  engine::TweenHandle move = engine::DOMove(transform(), from + (goal - from) * share, time);
  move.SetUpdate(engine::UpdateType::Fixed);
  if (onComplete) move.OnComplete(std::move(onComplete));
}

}  // namespace flockguard
