/*
 * Provides an axis-aligned box for growing, overlap tests and ray hits. Only the centre and half
 * size are stored; corners are worked out on demand, and growing to include something goes through
 * the corners and back by way of FromMinMax.
 */
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/math/ray.h"
#include "engine/math/types.h"

namespace engine {

// An axis-aligned box given by its centre and half size. Extents are never negative.
struct Bounds {
  Bounds() = default;
  // The absolute value accepts a size with negative parts: (-2, 4, 6) gives extents (1, 2, 3).
  Bounds(const Vector3& boxCenter, const Vector3& size)
      : center(boxCenter), extents(glm::abs(size) * 0.5f) {}

  static Bounds FromMinMax(const Vector3& min, const Vector3& max) {
    return Bounds((min + max) * 0.5f, max - min);
  }

  Vector3 size() const { return extents * 2.0f; }
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  void SetMinMax(const Vector3& min, const Vector3& max) { *this = FromMinMax(min, max); }

  // A default box is a single point at the origin, so growing one keeps the origin inside; start
  // from the first point instead.
  void Encapsulate(const Vector3& point) {
    SetMinMax(glm::min(min(), point), glm::max(max(), point));
  }
  void Encapsulate(const Bounds& other) {
    SetMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
  }
  // The amount is added to the full size, half on each side: 2 moves every face out by 1.
  void Expand(float amount) { extents += Vector3(amount * 0.5f); }

  // Points on the surface count as inside.
  bool Contains(const Vector3& point) const {
    const Vector3 lo = min(), hi = max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y &&
           point.z >= lo.z && point.z <= hi.z;
  }
  // Boxes that touch intersect.
  bool Intersects(const Bounds& other) const {
    // Per axis, centres 3 apart with extents 1 and 2 give a gap of 0, which counts as touching.
    const Vector3 gap = glm::abs(center - other.center) - (extents + other.extents);
    return gap.x <= 0 && gap.y <= 0 && gap.z <= 0;
  }
  Vector3 ClosestPoint(const Vector3& point) const { return glm::clamp(point, min(), max()); }

  // Distance along the ray to the first point inside (0 when the origin is inside), or false.
  bool IntersectRay(const Ray& ray, float& distance) const {
    // Narrows the interval in which the ray is inside all three slabs. Starting at 0 rules out
    // hits behind the origin. From x = -5 along +x, a box spanning -1..1 gives 4..6, so the
    // distance is 4.
    float enter = 0;
    float exit = INFINITY;
    const Vector3 lo = min(), hi = max();
    for (int axis = 0; axis < 3; ++axis) {
      const float o = ray.origin[axis], d = ray.direction[axis];
      // Parallel to this pair of faces: the ray is between them for its whole length or misses,
      // and dividing by d would be meaningless.
      if (std::fabs(d) < 1e-12f) {
        if (o < lo[axis] || o > hi[axis]) return false;
        continue;
      }
      float t0 = (lo[axis] - o) / d, t1 = (hi[axis] - o) / d;
      if (t0 > t1) std::swap(t0, t1);
      enter = std::max(enter, t0);
      exit = std::min(exit, t1);
      if (enter > exit) return false;
    }
    distance = enter;
    return true;
  }

  friend bool operator==(const Bounds& a, const Bounds& b) {
    return a.center == b.center && a.extents == b.extents;
  }

  Vector3 center{0, 0, 0};
  Vector3 extents{0, 0, 0};
};

}  // namespace engine
