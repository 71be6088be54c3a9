#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

// A surface of triangles (ground, terrain, level geometry) for static and kinematic objects:
// `vertices` in the object's local space, `indices` three per triangle. It is not a volume, so a
// dynamic body does not use it as its own shape.
class TriangleMeshCollider : public Collider {
  FG_REFLECTED(TriangleMeshCollider, Collider)

 public:
  TriangleMeshCollider() = default;

  const std::vector<Vector3>& vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }
  // Refused, with an error and nothing changed, when a point is not finite, the index count is
  // not a multiple of three or an index is out of range.
  bool SetMesh(std::vector<Vector3> vertices, std::vector<std::uint32_t> indices);
  std::size_t triangleCount() const { return indices_.size() / 3; }

  std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale) const override;

 private:
  void set_vertices(std::vector<Vector3> vertices) { SetMesh(std::move(vertices), indices_); }
  void set_indices(std::vector<std::uint32_t> indices) { SetMesh(vertices_, std::move(indices)); }

  std::vector<Vector3> vertices_;
  std::vector<std::uint32_t> indices_;
};

}  // namespace engine
