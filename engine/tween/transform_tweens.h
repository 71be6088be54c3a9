#pragma once

#include "engine/core/transform.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/tween_options.h"

namespace engine {

// Tweens of a transform; the transform is their target. Start values are read when each tween
// starts, after its delay.
TweenHandle DOMove(Transform& transform, Vector3 end, float duration);
TweenHandle DOLocalMove(Transform& transform, Vector3 end, float duration);

// Euler end angles in degrees. Fast turns the shortest way; FastBeyond360 interpolates the angles
// themselves, so 720 about y spins twice (relative: from the start angles).
TweenHandle DORotate(Transform& transform, Vector3 endEuler, float duration,
                     RotateMode mode = RotateMode::Fast);
TweenHandle DOLocalRotate(Transform& transform, Vector3 endEuler, float duration,
                          RotateMode mode = RotateMode::Fast);
TweenHandle DORotateQuaternion(Transform& transform, Quaternion end, float duration);
TweenHandle DOLocalRotateQuaternion(Transform& transform, Quaternion end, float duration);

TweenHandle DOScale(Transform& transform, Vector3 end, float duration);
TweenHandle DOScale(Transform& transform, float end, float duration);

// Turns +z of the transform to face `worldPoint`.
TweenHandle DOLookAt(Transform& transform, Vector3 worldPoint, float duration,
                     Vector3 up = vec3::up);
// Turns to face `target` wherever it moves meanwhile, ending exactly on it. If the target is
// destroyed the turn ends on where it was last seen.
TweenHandle DOLookAt(Transform& transform, Transform& target, float duration,
                     Vector3 up = vec3::up);

}  // namespace engine
