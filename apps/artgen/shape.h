#pragma once

#include <functional>
#include <vector>

#include <glm/vec2.hpp>

namespace flockguard::artgen {

// A region of the picture plane given by its signed distance in pixels: negative inside, zero on
// the edge, positive outside. Distances make edges anti-aliased at any size and let a shape grow
// into its own outline. Coordinates are pixels with y pointing down.
class Shape {
 public:
  using Distance = std::function<float(glm::vec2)>;

  explicit Shape(Distance distance) : distance_(std::move(distance)) {}

  float DistanceAt(glm::vec2 point) const { return distance_(point); }
  bool Contains(glm::vec2 point) const { return distance_(point) < 0; }

  static Shape Circle(glm::vec2 centre, float radius);
  static Shape RoundedBox(glm::vec2 centre, glm::vec2 halfSize, float cornerRadius);
  // The points within `radius` of the segment from `a` to `b`.
  static Shape Capsule(glm::vec2 a, glm::vec2 b, float radius);
  // A simple polygon (convex or not, either winding); needs three corners or more.
  static Shape Polygon(std::vector<glm::vec2> corners);

  // Pushed outwards by `amount` pixels (inwards when negative), corners rounding as they go.
  Shape Grown(float amount) const;
  // The band of `thickness` pixels centred on the edge.
  Shape Outline(float thickness) const;
  Shape Moved(glm::vec2 offset) const;
  // Turned about `pivot`; positive degrees turn clockwise on the picture (y points down).
  Shape Rotated(glm::vec2 pivot, float degrees) const;

  friend Shape operator|(const Shape& a, const Shape& b);  // either
  friend Shape operator&(const Shape& a, const Shape& b);  // both
  friend Shape operator-(const Shape& a, const Shape& b);  // a without b
  // Either, with the crease between them filled by a fillet of about `radius` pixels.
  static Shape SmoothUnion(const Shape& a, const Shape& b, float radius);

 private:
  Distance distance_;
};

}  // namespace flockguard::artgen
