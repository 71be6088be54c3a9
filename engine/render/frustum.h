#pragma once

#include <array>

#include "engine/math/bounds.h"
#include "engine/math/types.h"

namespace engine {

// The six planes of a view volume, normals pointing inwards, taken from a view-projection
// matrix whose clip depth runs from -w to w.
class Frustum {
 public:
  explicit Frustum(const Matrix4x4& viewProjection);

  // Conservative: a box near a corner outside may still count as inside.
  bool Intersects(const Bounds& bounds) const;
  bool Contains(const Vector3& point) const;

 private:
  std::array<Vector4, 6> planes_;  // (normal, distance): dot(normal, p) + distance >= 0 inside
};

}  // namespace engine
