#pragma once

#include <limits>

#include "engine/math/types.h"

namespace engine {

// Critically damped spring towards target, reaching it in about smoothTime seconds without
// overshooting. velocity is the caller's state between frames. maxSpeed caps the speed; a
// non-positive deltaTime leaves current and velocity unchanged.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = std::numeric_limits<float>::infinity());

Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                   float smoothTime, float deltaTime,
                   float maxSpeed = std::numeric_limits<float>::infinity());

}  // namespace engine
