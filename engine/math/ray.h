#pragma once

#include "engine/math/types.h"
#include "engine/math/vector.h"

namespace engine {

// A half-line. The direction is kept unit length (zero stays zero).
struct Ray {
  Ray() = default;
  Ray(const Vector3& rayOrigin, const Vector3& rayDirection)
      : origin(rayOrigin), direction(Normalized(rayDirection)) {}

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }

  Vector3 origin{0, 0, 0};
  Vector3 direction{0, 0, 1};
};

}  // namespace engine
