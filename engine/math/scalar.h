#pragma once

// Scalar helpers for gameplay code. Angles are in degrees.

#include <cmath>
#include <numbers>

namespace engine {

inline constexpr float kDeg2Rad = std::numbers::pi_v<float> / 180.0f;
inline constexpr float kRad2Deg = 180.0f / std::numbers::pi_v<float>;
// Absolute tolerance of Approximately and the other float comparisons here.
inline constexpr float kEpsilon = 1e-6f;

// Also valid when min > max: the result is then min.
constexpr float Clamp(float value, float min, float max) {
  const float belowMax = value > max ? max : value;
  return belowMax < min ? min : belowMax;
}

constexpr float Clamp01(float value) {
  return Clamp(value, 0.0f, 1.0f);
}

constexpr float LerpUnclamped(float a, float b, float t) {
  return a + (b - a) * t;
}

constexpr float Lerp(float a, float b, float t) {
  return LerpUnclamped(a, b, Clamp01(t));
}

// Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
constexpr float InverseLerp(float a, float b, float value) {
  return a == b ? 0.0f : Clamp01((value - a) / (b - a));
}

// 1 for zero and positive values, so the result can always be used as a direction.
constexpr float Sign(float value) {
  return value >= 0.0f ? 1.0f : -1.0f;
}

// Steps current towards target by at most maxDelta without passing it.
constexpr float MoveTowards(float current, float target, float maxDelta) {
  const float delta = target - current;
  if ((delta < 0.0f ? -delta : delta) <= maxDelta) return target;
  return current + Sign(delta) * maxDelta;
}

// True when a and b differ by less than a millionth of the larger one, or by less than
// kEpsilon near zero.
inline bool Approximately(float a, float b) {
  const float tolerance = std::fmax(1e-6f * std::fmax(std::fabs(a), std::fabs(b)), kEpsilon);
  return std::fabs(b - a) < tolerance;
}

// Wraps t into [0, length). A non-positive length gives 0.
inline float Repeat(float t, float length) {
  if (!(length > 0.0f)) return 0.0f;
  const float wrapped = t - std::floor(t / length) * length;
  // Rounding can land exactly on length (e.g. a tiny negative t); that is the same point as 0.
  return wrapped >= length || wrapped < 0.0f ? 0.0f : wrapped;
}

// Bounces t between 0 and length.
inline float PingPong(float t, float length) {
  const float wrapped = Repeat(t, length * 2.0f);
  return length - std::fabs(wrapped - length);
}

// Shortest signed difference from current to target, in (-180, 180].
inline float DeltaAngle(float current, float target) {
  const float delta = Repeat(target - current, 360.0f);
  return delta > 180.0f ? delta - 360.0f : delta;
}

// Lerp along the shortest way round; t is clamped.
inline float LerpAngle(float a, float b, float t) {
  return a + DeltaAngle(a, b) * Clamp01(t);
}

// MoveTowards along the shortest way round; returns target once within maxDelta.
inline float MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  if (std::fabs(delta) <= maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

}  // namespace engine
