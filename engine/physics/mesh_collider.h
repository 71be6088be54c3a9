#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace engine {

// The convex hull of a set of points in the object's local space (a mesh's vertices, a cut
// piece's corners). Points that span no volume (fewer than four, or all on one plane) are
// replaced by a small box around them, with a warning.
class MeshCollider : public Collider {
  FG_REFLECTED(MeshCollider, Collider)

 public:
  MeshCollider() = default;

  const std::vector<Vector3>& vertices() const { return vertices_; }
  // Refused, with an error, when a point is not finite.
  void set_vertices(std::vector<Vector3> vertices);
  // True while the points span no volume and the box stands in for them.
  bool isDegenerate() const { return degenerate_; }

  std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale) const override;
  Vector3 shapeOffset() const override { return degenerate_ ? boxCentre_ : Vector3(0); }

 private:
  void Classify();

  std::vector<Vector3> vertices_;
  bool degenerate_ = true;
  Vector3 boxCentre_{0, 0, 0};
  Vector3 boxHalf_{0, 0, 0};
};

}  // namespace engine
