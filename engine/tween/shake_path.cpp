/*
 * Builds a shake or a punch as a list of offsets that starts and ends at zero. Shake swings in
 * random directions and Punch back and forth along one vector; both take their segment count from
 * StepsFor and store one point more. At treats the points as evenly spaced over t from 0 to 1 and
 * joins them with straight lines.
 */
#include "engine/tween/shake_path.h"

#include <algorithm>
#include <cmath>

namespace engine {

// A vibrato of 10 over 0.5 s gives 5 steps; over 0.1 s it gives 1, raised to 2.
int ShakePath::StepsFor(float duration, int vibrato) {
  // At least one swing out and the way back.
  return std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
}

ShakePath ShakePath::Shake(Random& random, float duration, Vector3 strength, int vibrato,
                           float randomness, bool fadeOut) {
  const int steps = StepsFor(duration, vibrato);
  ShakePath path;
  path.points_.reserve(static_cast<std::size_t>(steps) + 1);
  path.points_.push_back(vec3::zero);
  Vector3 direction = random.onUnitSphere();
  for (int i = 1; i < steps; ++i) {
    if (i > 1) {
      // Swing back the other way, turned by up to `randomness` about an axis across the swing.
      Vector3 across = Cross(direction, random.onUnitSphere());
      // A random vector nearly parallel to the swing leaves no usable axis, so up is tried, then
      // right in case the swing itself is vertical.
      if (SqrMagnitude(across) < 1e-6f) across = Cross(direction, vec3::up);
      if (SqrMagnitude(across) < 1e-6f) across = vec3::right;
      direction = AngleAxis(random.Range(-randomness, randomness), across) * -direction;
    }
    // The first swing has full strength and later ones fall evenly: 5 steps give 1, 0.75, 0.5 and
    // 0.25. At least 2 steps keep the divisor above 0.
    const float fade =
        fadeOut ? 1.0f - static_cast<float>(i - 1) / static_cast<float>(steps - 1) : 1.0f;
    path.points_.push_back(Scale(direction, strength) * fade);
  }
  path.points_.push_back(vec3::zero);
  return path;
}

ShakePath ShakePath::Punch(float duration, Vector3 punch, int vibrato, float elasticity) {
  const int steps = StepsFor(duration, vibrato);
  ShakePath path;
  path.points_.reserve(static_cast<std::size_t>(steps) + 1);
  path.points_.push_back(vec3::zero);
  for (int i = 1; i < steps; ++i) {
    const float swing = 1.0f - static_cast<float>(i - 1) / static_cast<float>(steps - 1);
    // Odd points go along the punch and even ones against it: 5 steps with elasticity 0.5 give 1,
    // -0.375, 0.5 and -0.125.
    const float side = i % 2 == 1 ? 1.0f : -elasticity;
    path.points_.push_back(punch * (swing * side));
  }
  path.points_.push_back(vec3::zero);
  return path;
}

Vector3 ShakePath::At(float t) const {
  if (!(t > 0)) return points_.front();
  if (t >= 1) return points_.back();
  // With 6 points, t = 0.5 gives 2.5, halfway between points 2 and 3.
  const float position = t * static_cast<float>(points_.size() - 1);
  const auto index = static_cast<std::size_t>(position);
  const float within = position - static_cast<float>(index);
  return LerpUnclamped(points_[index], points_[index + 1], within);
}

}  // namespace engine
