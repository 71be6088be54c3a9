#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/types.h"

namespace engine {

// World-space triangles a navigation mesh is built from, laid out as Recast reads them. A face
// counts as ground when it is clockwise seen from above (the winding of Mesh). Recast sees only
// surfaces, so the inside of a closed shape tall enough to stand in would become ground of its
// own: solids also record their volume, which the build clears of ground.
class NavGeometry {
 public:
  // A convex prism: `footprint` in the x-z plane (x, z pairs, in order round it), from `bottom`
  // to `top`.
  struct Solid {
    std::vector<Vector2> footprint;
    float bottom = 0;
    float top = 0;
  };

  const std::vector<float>& vertices() const { return vertices_; }  // x, y, z per vertex
  const std::vector<int>& triangles() const { return triangles_; }  // three indices each
  int vertexCount() const { return static_cast<int>(vertices_.size() / 3); }
  int triangleCount() const { return static_cast<int>(triangles_.size() / 3); }
  bool empty() const { return triangles_.empty(); }
  const std::vector<Solid>& solids() const { return solids_; }
  void Clear();

  // A solid box with outward faces.
  void AddBox(const Vector3& center, const Quaternion& rotation, const Vector3& halfExtents);
  // Triangles over `worldVertices`, three indices each; out-of-range triangles are skipped.
  void AddMesh(const std::vector<Vector3>& worldVertices,
               const std::vector<std::uint32_t>& indices);

 private:
  int AddVertex(const Vector3& vertex);

  std::vector<float> vertices_;
  std::vector<int> triangles_;
  std::vector<Solid> solids_;
};

}  // namespace engine
