#pragma once

#include <glm/geometric.hpp>

#include "engine/math/ray.h"
#include "engine/math/types.h"
#include "engine/math/vector.h"

namespace engine {

// The points p with Dot(normal, p) + distance == 0. The normal is kept unit length; points in
// front of it (positive signed distance) are on its positive side.
struct Plane {
  Plane() = default;
  Plane(const Vector3& inNormal, const Vector3& inPoint)
      : normal(Normalized(inNormal)), distance(-Dot(normal, inPoint)) {}
  Plane(const Vector3& inNormal, float inDistance)
      : normal(Normalized(inNormal)), distance(inDistance) {}

  // glm's dot keeps this inline: mesh cuts ask it for every vertex.
  float GetDistanceToPoint(const Vector3& point) const {
    return glm::dot(normal, point) + distance;
  }
  // Strictly in front: points on the plane are not on the positive side.
  bool GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0.0f; }
  Plane flipped() const { return Plane(-normal, -distance); }

  // `enter` is the signed distance along the ray to the plane, 0 when the ray runs parallel to
  // it; true only when the plane lies ahead.
  bool Raycast(const Ray& ray, float& enter) const {
    const float along = Dot(ray.direction, normal);
    if (along == 0.0f) {
      enter = 0.0f;
      return false;
    }
    enter = -GetDistanceToPoint(ray.origin) / along;
    return enter > 0.0f;
  }

  Vector3 normal{0, 1, 0};
  float distance = 0;
};

}  // namespace engine
