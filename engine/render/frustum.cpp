/*
 * Culls by testing boxes and points against six inward planes taken from a view-projection matrix.
 */
#include "engine/render/frustum.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace engine {

Frustum::Frustum(const Matrix4x4& viewProjection) {
  // glm indexes columns, so transposing makes rows[i] a row.
  const Matrix4x4 rows = glm::transpose(viewProjection);
  // Gribb and Hartmann: each plane is the last row plus or minus one of the others.
  for (int axis = 0; axis < 3; ++axis) {
    planes_[static_cast<std::size_t>(axis * 2)] = rows[3] + rows[axis];
    planes_[static_cast<std::size_t>(axis * 2 + 1)] = rows[3] - rows[axis];
  }
  for (Vector4& plane : planes_) {
    const float length = glm::length(Vector3(plane));
    if (length > 0) plane /= length;
  }
}

bool Frustum::Intersects(const Bounds& bounds) const {
  for (const Vector4& plane : planes_) {
    const Vector3 normal(plane);
    // How far the box extends along the normal: extents (1, 2, 3) with normal (0, 1, 0) reach 2.
    // If even that stays behind one plane, the whole box is outside.
    const float reach = glm::dot(bounds.extents, glm::abs(normal));
    if (glm::dot(normal, bounds.center) + plane.w + reach < 0) return false;
  }
  return true;
}

bool Frustum::Contains(const Vector3& point) const {
  for (const Vector4& plane : planes_) {
    if (glm::dot(Vector3(plane), point) + plane.w < 0) return false;
  }
  return true;
}

}  // namespace engine
