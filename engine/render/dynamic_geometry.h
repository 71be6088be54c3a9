#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/types.h"

namespace engine {

// Unlit triangles rebuilt each frame (lines, particles), in world space.
struct DynamicVertex {
  Vector3 position;
  Vector2 uv;
  Color color;
};

struct DynamicGeometry {
  std::vector<DynamicVertex> vertices;
  std::vector<std::uint32_t> indices;

  void Clear() {
    vertices.clear();
    indices.clear();
  }
  // a, b, c, d in order round the quad.
  void AddQuad(const DynamicVertex& a, const DynamicVertex& b, const DynamicVertex& c,
               const DynamicVertex& d) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
};

}  // namespace engine
