/*
 * Represents shapes as functions from a point to a signed distance, negative inside and positive
 * outside. The factories measure simple figures, while the other operations wrap existing shapes,
 * captured by value, in a new function. Combining therefore builds a tree that is evaluated afresh
 * for each point asked about. Combinations keep the sign right, but the value may be only a bound:
 * outside the corner of an intersection it can be less than the true distance.
 */
#include "apps/artgen/shape.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace flockguard::artgen {
namespace {

float SegmentDistance(glm::vec2 point, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 along = b - a;
  const float lengthSquared = glm::dot(along, along);
  // A segment of no length would divide by zero; t = 0 measures to `a`, so a capsule with equal
  // ends is a circle.
  const float t =
      lengthSquared > 0 ? std::clamp(glm::dot(point - a, along) / lengthSquared, 0.0f, 1.0f) : 0;
  return glm::length(point - (a + along * t));
}

}  // namespace

Shape Shape::Circle(glm::vec2 centre, float radius) {
  return Shape([=](glm::vec2 p) { return glm::length(p - centre) - radius; });
}

Shape Shape::RoundedBox(glm::vec2 centre, glm::vec2 halfSize, float cornerRadius) {
  const float radius = std::clamp(cornerRadius, 0.0f, std::min(halfSize.x, halfSize.y));
  // Taking the radius off here and again from the distance rounds the corners without changing the
  // size. With half size 50 x 44 and radius 26, `inner` is 24 x 18; a point 50 right of the centre
  // gets 26 + 0 - 26 = 0, on the edge.
  const glm::vec2 inner = halfSize - radius;
  return Shape([=](glm::vec2 p) {
    const glm::vec2 q = glm::abs(p - centre) - inner;
    const float outside = glm::length(glm::max(q, glm::vec2(0)));
    const float inside = std::min(std::max(q.x, q.y), 0.0f);
    return outside + inside - radius;
  });
}

Shape Shape::Capsule(glm::vec2 a, glm::vec2 b, float radius) {
  return Shape([=](glm::vec2 p) { return SegmentDistance(p, a, b) - radius; });
}

Shape Shape::Polygon(std::vector<glm::vec2> corners) {
  if (corners.size() < 3) throw std::invalid_argument("a polygon needs three corners or more");
  return Shape([corners = std::move(corners)](glm::vec2 p) {
    float nearest = SegmentDistance(p, corners.back(), corners.front());
    // A horizontal edge has both ends on the same side of the ray, so the crossing test stops
    // before dividing by its zero height.
    bool inside = false;
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
      const glm::vec2 a = corners[j], b = corners[i];
      nearest = std::min(nearest, SegmentDistance(p, a, b));
      // Even-odd rule: count the edges a ray towards +x crosses.
      if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
        inside = !inside;
    }
    return inside ? -nearest : nearest;
  });
}

Shape Shape::Grown(float amount) const {
  return Shape([self = *this, amount](glm::vec2 p) { return self.DistanceAt(p) - amount; });
}

Shape Shape::Outline(float thickness) const {
  // Folding the distance about the edge leaves a band centred on it: a thickness of 12 reaches 6
  // to either side.
  return Shape([self = *this, half = thickness / 2](glm::vec2 p) {
    return std::abs(self.DistanceAt(p)) - half;
  });
}

Shape Shape::Moved(glm::vec2 offset) const {
  return Shape([self = *this, offset](glm::vec2 p) { return self.DistanceAt(p - offset); });
}

Shape Shape::Rotated(glm::vec2 pivot, float degrees) const {
  // With y down, positive degrees turn clockwise: at 90, what lay right of the pivot ends up below
  // it.
  const float c = std::cos(glm::radians(degrees)), s = std::sin(glm::radians(degrees));
  return Shape([self = *this, pivot, c, s](glm::vec2 p) {
    // Sample the unturned shape at the point turned back.
    const glm::vec2 d = p - pivot;
    return self.DistanceAt(pivot + glm::vec2(c * d.x + s * d.y, -s * d.x + c * d.y));
  });
}

Shape operator|(const Shape& a, const Shape& b) {
  return Shape([a, b](glm::vec2 p) { return std::min(a.DistanceAt(p), b.DistanceAt(p)); });
}

Shape operator&(const Shape& a, const Shape& b) {
  return Shape([a, b](glm::vec2 p) { return std::max(a.DistanceAt(p), b.DistanceAt(p)); });
}

Shape operator-(const Shape& a, const Shape& b) {
  // Negating the distance swaps the inside and outside of `b`.
  return Shape([a, b](glm::vec2 p) { return std::max(a.DistanceAt(p), -b.DistanceAt(p)); });
}

Shape Shape::SmoothUnion(const Shape& a, const Shape& b, float radius) {
  return Shape([a, b, radius](glm::vec2 p) {
    const float da = a.DistanceAt(p), db = b.DistanceAt(p);
    // Where the distances differ by `radius` or more, h is 0 or 1 and the result is the plain
    // minimum. Where they are equal, h is 0.5 and the result drops by radius / 4, so 8 fills the
    // joint by 2 pixels. `radius` must be above zero, as it divides.
    const float h = std::clamp(0.5f + 0.5f * (db - da) / radius, 0.0f, 1.0f);
    return db + (da - db) * h - radius * h * (1 - h);
  });
}

}  // namespace flockguard::artgen
