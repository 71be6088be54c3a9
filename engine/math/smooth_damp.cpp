#include "engine/math/smooth_damp.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/math/scalar.h"
#include "engine/math/vector.h"

namespace engine {
namespace {

// Below this the spring would be stiff enough to blow up numerically.
constexpr float kMinSmoothTime = 1e-4f;

// Polynomial fit of exp(-x), accurate for the x a frame produces and cheaper than std::exp.
float DampingFactor(float omegaDeltaTime) {
  const float x = omegaDeltaTime;
  return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
}

}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = std::max(kMinSmoothTime, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float damping = DampingFactor(omega * deltaTime);

  const float maxChange = maxSpeed * smoothTime;
  const float change = Clamp(current - target, -maxChange, maxChange);
  const float reachableTarget = current - change;

  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * damping;
  float result = reachableTarget + (change + temp) * damping;

  // The approximation can step past the target; stop on it instead.
  if ((target - current > 0.0f) == (result > target)) {
    result = target;
    velocity = 0.0f;
  }
  return result;
}

Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                   float smoothTime, float deltaTime, float maxSpeed) {
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = std::max(kMinSmoothTime, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float damping = DampingFactor(omega * deltaTime);

  const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
  const Vector3 reachableTarget = current - change;

  const Vector3 temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * damping;
  Vector3 result = reachableTarget + (change + temp) * damping;

  if (glm::dot(target - current, result - target) > 0.0f) {
    result = target;
    velocity = vec3::zero;
  }
  return result;
}

}  // namespace engine
