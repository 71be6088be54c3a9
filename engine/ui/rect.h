#pragma once

#include "engine/math/types.h"

namespace engine {

// An axis-aligned rectangle: its bottom-left corner and its size.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 min() const { return {x, y}; }
  Vector2 max() const { return {x + width, y + height}; }
  Vector2 size() const { return {width, height}; }
  Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Edges count as inside.
  bool Contains(const Vector2& point) const {
    return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
  }
  // (x min, y min, x max, y max), as the draw list takes it.
  Vector4 MinMax() const { return {x, y, x + width, y + height}; }
};

}  // namespace engine
