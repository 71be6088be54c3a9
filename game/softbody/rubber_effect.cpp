/*
 * Makes a bone lag by blending from the pose it had last frame to the one found now, then limiting
 * how far the result may stand from the animated pose. Awake stores the first pose; each
 * LateUpdate reads, replaces and stores it, so the lag carries over between frames.
 */
#include "game/softbody/rubber_effect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(RubberEffect) {
  type.Field("bounceFactor", &RubberEffect::bounceFactor)
      .Field("wobbleFactor", &RubberEffect::wobbleFactor)
      .Field("maxTranslation", &RubberEffect::maxTranslation)
      .Field("maxRotationDegrees", &RubberEffect::maxRotationDegrees);
}

namespace {
// Two points taken as vectors from the world origin: their directions turn into each other and
// their lengths blend apart, at `t` clamped to [0, 1].
engine::Vector3 SlerpPoints(const engine::Vector3& from, const engine::Vector3& to, float t) {
  t = std::clamp(t, 0.f, 1.f);
  const float fromLength = engine::Magnitude(from);
  const float toLength = engine::Magnitude(to);
  const float length = fromLength + (toLength - fromLength) * t;
  // Too short a vector has no usable direction to divide out, so the points blend in a straight
  // line.
  if (fromLength < 1e-6f || toLength < 1e-6f) return engine::Lerp(from, to, t);
  const engine::Vector3 a = from / fromLength;
  const engine::Vector3 b = to / toLength;
  // Rounding can take the dot product just past 1, where acos gives NaN.
  const float angle = std::acos(std::clamp(engine::Dot(a, b), -1.f, 1.f));
  // Nearly parallel vectors would make the divisor `sine` vanish.
  if (angle < 1e-5f) return engine::Lerp(from, to, t);
  const float sine = std::sin(angle);
  const engine::Vector3 direction =
      a * (std::sin((1 - t) * angle) / sine) + b * (std::sin(t * angle) / sine);
  return direction * length;
}
}  // namespace

void RubberEffect::Awake() {
  oldBoneWorldPosition = transform().position();
  oldBoneWorldRotation = transform().rotation();
}

void RubberEffect::LateUpdate() {
  const float dt = engine::Time::deltaTime();
  const engine::Vector3 animatedPosition = transform().position();
  const engine::Quaternion animatedRotation = transform().rotation();
  // At 0.02 s and factor 20, t is 0.4: from 1.0 to an animated 1.2 on one line from the origin,
  // the goal is 1.08.
  const engine::Vector3 goalPosition =
      SlerpPoints(oldBoneWorldPosition, animatedPosition, dt * bounceFactor);
  const engine::Quaternion goalRotation = engine::Slerp(oldBoneWorldRotation, animatedRotation,
                                                        std::clamp(dt * wobbleFactor, 0.f, 1.f));
  // The limit counts from the animated pose: 1.08 is 0.12 short of 1.2, so a limit of 0.05 puts
  // the bone at 1.15.
  transform().SetPositionAndRotation(
      engine::MoveTowards(animatedPosition, goalPosition, maxTranslation),
      engine::RotateTowards(animatedRotation, goalRotation, maxRotationDegrees));
  // The limited pose is stored, not the goal, so the next blend starts where the bone really
  // stands.
  oldBoneWorldPosition = transform().position();
  oldBoneWorldRotation = transform().rotation();
}

}  // namespace flockguard
