#pragma once

#include <cmath>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/math/vector.h"
#include "engine/render/mesh.h"
#include "engine/render/primitives.h"
#include "game/slicing/slices_metadata.h"

namespace flockguard::test {

// A private copy of the built-in unit cube, centred on the origin.
inline std::shared_ptr<engine::Mesh> UnitCube() {
  return std::make_shared<engine::Mesh>(*engine::Primitives::Get(engine::PrimitiveType::Cube));
}

// Six times the signed volume enclosed by the triangles; its sign tells the winding.
inline float SignedVolume6(const SlicedSide& side) {
  float volume = 0;
  for (std::size_t i = 0; i + 2 < side.triangles.size(); i += 3) {
    const auto& a = side.vertices[static_cast<std::size_t>(side.triangles[i])];
    const auto& b = side.vertices[static_cast<std::size_t>(side.triangles[i + 1])];
    const auto& c = side.vertices[static_cast<std::size_t>(side.triangles[i + 2])];
    volume += engine::Dot(a, engine::Cross(b, c));
  }
  return volume;
}

// How many times each undirected edge, by position rounded to 1e-4, is used by a triangle. A
// closed surface uses every edge exactly twice.
inline std::map<std::tuple<long, long, long, long, long, long>, int> EdgeUses(
    const SlicedSide& side) {
  const auto key = [](const engine::Vector3& p) {
    return std::make_tuple(std::lround(p.x * 1e4f), std::lround(p.y * 1e4f),
                           std::lround(p.z * 1e4f));
  };
  std::map<std::tuple<long, long, long, long, long, long>, int> uses;
  for (std::size_t i = 0; i + 2 < side.triangles.size(); i += 3) {
    for (std::size_t k = 0; k < 3; ++k) {
      auto a = key(side.vertices[static_cast<std::size_t>(side.triangles[i + k])]);
      auto b = key(side.vertices[static_cast<std::size_t>(side.triangles[i + (k + 1) % 3])]);
      if (b < a) std::swap(a, b);
      ++uses[std::tuple_cat(a, b)];
    }
  }
  return uses;
}

}  // namespace flockguard::test
