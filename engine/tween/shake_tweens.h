#pragma once

#include "engine/core/transform.h"
#include "engine/tween/tween_handle.h"

namespace engine {

// Shakes and punches of a transform's local position, rotation (strength in degrees per axis)
// and scale. Each ends with the value exactly where it started. `vibrato` is the number of
// swings per second; shake directions come from the world's Random, so seeded runs repeat.
// Their ease defaults to Linear (applied to time along the path).
TweenHandle DOShakePosition(Transform& transform, float duration, Vector3 strength,
                            int vibrato = 10, float randomness = 90, bool fadeOut = true);
TweenHandle DOShakePosition(Transform& transform, float duration, float strength = 1,
                            int vibrato = 10, float randomness = 90, bool fadeOut = true);
TweenHandle DOShakeRotation(Transform& transform, float duration, Vector3 strength,
                            int vibrato = 10, float randomness = 90, bool fadeOut = true);
TweenHandle DOShakeRotation(Transform& transform, float duration, float strength = 90,
                            int vibrato = 10, float randomness = 90, bool fadeOut = true);
TweenHandle DOShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                         float randomness = 90, bool fadeOut = true);
TweenHandle DOShakeScale(Transform& transform, float duration, float strength = 1, int vibrato = 10,
                         float randomness = 90, bool fadeOut = true);

// `elasticity` in [0, 1]: how far the swings back pass the start.
TweenHandle DOPunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1);
TweenHandle DOPunchRotation(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1);
TweenHandle DOPunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                         float elasticity = 1);

}  // namespace engine
