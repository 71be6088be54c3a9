/*
 * Implements the vector helpers as thin wrappers over GLM, adding the cases GLM leaves to the
 * caller: short vectors, zero lengths and clamped parameters. Functions here hold no state and
 * build on each other. Lerp clamps t and hands over to LerpUnclamped, SignedAngle gives Angle a
 * sign, and ProjectOnPlane subtracts what Project returns.
 */
#include "engine/math/vector.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/math/scalar.h"

namespace engine {
namespace {

// Guards the division in both Normalized overloads, where a length near zero would give huge or
// NaN components.
constexpr float kMinNormalizableVectorLength = 1e-5f;

}  // namespace

float Magnitude(const Vector2& v) {
  return glm::length(v);
}
float Magnitude(const Vector3& v) {
  return glm::length(v);
}
float SqrMagnitude(const Vector2& v) {
  return glm::dot(v, v);
}
float SqrMagnitude(const Vector3& v) {
  return glm::dot(v, v);
}

Vector2 Normalized(const Vector2& v) {
  const float length = Magnitude(v);
  return length < kMinNormalizableVectorLength ? vec2::zero : v / length;
}

Vector3 Normalized(const Vector3& v) {
  const float length = Magnitude(v);
  return length < kMinNormalizableVectorLength ? vec3::zero : v / length;
}

float Distance(const Vector2& a, const Vector2& b) {
  return glm::distance(a, b);
}
float Distance(const Vector3& a, const Vector3& b) {
  return glm::distance(a, b);
}
float Dot(const Vector2& a, const Vector2& b) {
  return glm::dot(a, b);
}
float Dot(const Vector3& a, const Vector3& b) {
  return glm::dot(a, b);
}
Vector3 Cross(const Vector3& a, const Vector3& b) {
  return glm::cross(a, b);
}

Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
  return LerpUnclamped(a, b, Clamp01(t));
}
Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
  return LerpUnclamped(a, b, Clamp01(t));
}
Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
  return LerpUnclamped(a, b, Clamp01(t));
}
Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
  return a + (b - a) * t;
}
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
  return a + (b - a) * t;
}
Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
  return a + (b - a) * t;
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
  const Vector3 delta = target - current;
  const float distance = Magnitude(delta);
  // The zero test matters for a negative maxDistanceDelta, where equal points would otherwise
  // reach the division by zero.
  if (distance <= maxDistanceDelta || distance == 0.0f) return target;
  return current + delta / distance * maxDistanceDelta;
}

// atan2 of |cross| and dot stays accurate for tiny and near-180 angles, unlike acos.
float Angle(const Vector2& a, const Vector2& b) {
  if (SqrMagnitude(a) == 0.0f || SqrMagnitude(b) == 0.0f) return 0.0f;
  // The z component of the 3D cross product. Its sign tells the side b lies on and is dropped
  // below.
  const float cross = a.x * b.y - a.y * b.x;
  return std::atan2(std::fabs(cross), Dot(a, b)) * kRad2Deg;
}

float Angle(const Vector3& a, const Vector3& b) {
  if (SqrMagnitude(a) == 0.0f || SqrMagnitude(b) == 0.0f) return 0.0f;
  return std::atan2(Magnitude(Cross(a, b)), Dot(a, b)) * kRad2Deg;
}

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
  // Sign counts zero as positive, so exactly opposite vectors give +180.
  return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Vector3 Project(const Vector3& v, const Vector3& onNormal) {
  const float sqrLength = SqrMagnitude(onNormal);
  // Compares squared lengths, so the limit is a length of 1e-6. Dividing by the squared length
  // below lets onNormal have any other length: (3, 4, 0) onto (2, 0, 0) is (2, 0, 0) * 6 / 4 = (3,
  // 0, 0).
  if (sqrLength < kEpsilon * kEpsilon) return vec3::zero;
  return onNormal * (Dot(v, onNormal) / sqrLength);
}

Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
  return v - Project(v, planeNormal);
}

Vector3 Reflect(const Vector3& inDirection, const Vector3& inNormal) {
  // Takes away the part along the normal twice: (1, -1, 0) off (0, 1, 0) has dot -1 and becomes
  // (1, 1, 0).
  return inDirection - 2.0f * Dot(inNormal, inDirection) * inNormal;
}

Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
  const float sqrLength = SqrMagnitude(v);
  // A zero vector leaves here, which keeps the root below above zero. So does any finite vector
  // under an infinite maxLength, the default case of SmoothDamp.
  if (sqrLength <= maxLength * maxLength) return v;
  return v * (maxLength / std::sqrt(sqrLength));
}

Vector2 Scale(const Vector2& a, const Vector2& b) {
  return a * b;
}
Vector3 Scale(const Vector3& a, const Vector3& b) {
  return a * b;
}

bool IsFinite(const Vector3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace engine
