#include "engine/math/quaternion.h"

#include <cmath>
#include <numbers>

#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_double.hpp>
#include <glm/ext/quaternion_trigonometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

#include "engine/math/scalar.h"
#include "engine/math/vector.h"

namespace engine {
namespace {

constexpr float kMinNormalizableQuaternionLength = 1e-5f;
// Below this cos(x) the y and z axes are treated as one. Well above the noise of a float
// quaternion, and small enough that folding z into y costs at most about 0.0012 degrees.
constexpr double kGimbalCosine = 1e-5;

}  // namespace

Quaternion Euler(float x, float y, float z) {
  return glm::angleAxis(y * kDeg2Rad, vec3::up) * glm::angleAxis(x * kDeg2Rad, vec3::right) *
         glm::angleAxis(z * kDeg2Rad, vec3::forward);
}

Quaternion Euler(const Vector3& degrees) {
  return Euler(degrees.x, degrees.y, degrees.z);
}

Vector3 EulerAngles(const Quaternion& rotation) {
  const glm::dquat q = glm::normalize(glm::dquat(Normalized(rotation)));
  // Entries of the rotation matrix Ry * Rx * Rz; only these are needed.
  const double r00 = 1.0 - 2.0 * (q.y * q.y + q.z * q.z);
  const double r02 = 2.0 * (q.x * q.z + q.w * q.y);
  const double r10 = 2.0 * (q.x * q.y + q.w * q.z);
  const double r11 = 1.0 - 2.0 * (q.x * q.x + q.z * q.z);
  const double r12 = 2.0 * (q.y * q.z - q.w * q.x);
  const double r20 = 2.0 * (q.x * q.z - q.w * q.y);
  const double r22 = 1.0 - 2.0 * (q.x * q.x + q.y * q.y);

  const double cosX = std::hypot(r10, r11);
  const double x = std::atan2(-r12, cosX);
  double y = 0.0;
  double z = 0.0;
  if (cosX > kGimbalCosine) {
    y = std::atan2(r02, r22);
    z = std::atan2(r10, r11);
  } else {
    // At the poles only y - z (or y + z) is defined; with z = 0 the first column gives y.
    y = std::atan2(-r20, r00);
  }

  const auto degrees = [](double radians) {
    return Repeat(static_cast<float>(radians * (180.0 / std::numbers::pi)), 360.0f);
  };
  return Vector3(degrees(x), degrees(y), degrees(z));
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
  const Vector3 unitAxis = Normalized(axis);
  if (unitAxis == vec3::zero) return kIdentityRotation;
  return glm::angleAxis(degrees * kDeg2Rad, unitAxis);
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  const Vector3 f = Normalized(forward);
  if (f == vec3::zero) return kIdentityRotation;
  const Vector3 right = Normalized(Cross(Normalized(up), f));
  if (right == vec3::zero) return FromToRotation(vec3::forward, f);
  const Vector3 trueUp = Cross(f, right);
  return Normalized(glm::quat_cast(glm::mat3(right, trueUp, f)));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
  const Vector3 f = Normalized(from);
  const Vector3 t = Normalized(to);
  if (f == vec3::zero || t == vec3::zero) return kIdentityRotation;
  const float cosine = Dot(f, t);
  if (cosine < -1.0f + kEpsilon) {
    // Opposite directions: any perpendicular axis works; prefer one that keeps world up.
    Vector3 axis = Normalized(ProjectOnPlane(vec3::up, f));
    if (axis == vec3::zero) axis = Normalized(ProjectOnPlane(vec3::right, f));
    return glm::angleAxis(std::numbers::pi_v<float>, axis);
  }
  // Half-way construction: (1 + cos, sin * axis) is the rotation scaled by 2 cos(angle / 2).
  const Vector3 sinAxis = Cross(f, t);
  return Normalized(Quaternion(1.0f + cosine, sinAxis.x, sinAxis.y, sinAxis.z));
}

Quaternion Inverse(const Quaternion& q) {
  return glm::inverse(q);
}

float Angle(const Quaternion& a, const Quaternion& b) {
  // Scale cancels in atan2, so neither input has to be normalised.
  const Quaternion delta = glm::conjugate(a) * b;
  const float sinHalf = Magnitude(Vector3(delta.x, delta.y, delta.z));
  return 2.0f * std::atan2(sinHalf, std::fabs(delta.w)) * kRad2Deg;
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return Normalized(glm::slerp(a, b, Clamp01(t)));
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
  const float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  return Slerp(from, to, maxDegrees / angle);
}

Quaternion Normalized(const Quaternion& q) {
  const float length = glm::length(q);
  return length < kMinNormalizableQuaternionLength ? kIdentityRotation : q / length;
}

bool IsFinite(const Quaternion& q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

}  // namespace engine
