#pragma once

#include <memory>
#include <vector>

#include "engine/math/plane.h"
#include "engine/math/types.h"
#include "game/slicing/mesh_side.h"

namespace engine {
class Mesh;
}

namespace flockguard {

// One half of a cut mesh as parallel lists: three triangle indices per triangle.
struct SlicedSide {
  std::vector<engine::Vector3> vertices;
  std::vector<int> triangles;
  std::vector<engine::Vector2> uvs;
  std::vector<engine::Vector3> normals;
};

// The two halves of a cut, and where split triangles crossed the plane (two per triangle).
struct MeshCut {
  SlicedSide positive;
  SlicedSide negative;
  std::vector<engine::Vector3> pointsAlongPlane;
};

// The two halves of a mesh cut by a plane (both in the mesh's own coordinates), computed on
// construction: triangles on one side go to that side, triangles across the plane are split in
// three, and the cut face is closed with a fan (solid) or left open, optionally with back faces.
class SlicesMetadata {
 public:
  SlicesMetadata(const engine::Plane& plane, std::shared_ptr<const engine::Mesh> mesh, bool isSolid,
                 bool createReverseTriangleWindings, bool shareVertices, bool smoothVertices);
  // A cut made elsewhere: game/slicing/cut_mesh.h makes one with any vertex search.
  SlicesMetadata(const engine::Plane& plane, std::shared_ptr<const engine::Mesh> mesh, MeshCut cut);

  // Made on the first read and refilled from the side's lists on every read.
  std::shared_ptr<engine::Mesh> PositiveSideMesh();
  std::shared_ptr<engine::Mesh> NegativeSideMesh();

  const SlicedSide& side(MeshSide which) const {
    return which == MeshSide::Positive ? cut_.positive : cut_.negative;
  }
  // Where split triangles crossed the plane, two per triangle.
  const std::vector<engine::Vector3>& pointsAlongPlane() const { return cut_.pointsAlongPlane; }
  const engine::Plane& plane() const { return plane_; }
  const std::shared_ptr<const engine::Mesh>& mesh() const { return mesh_; }

 private:
  static std::shared_ptr<engine::Mesh> Refill(std::shared_ptr<engine::Mesh>& mesh,
                                              const SlicedSide& side);

  engine::Plane plane_;
  std::shared_ptr<const engine::Mesh> mesh_;
  MeshCut cut_;
  std::shared_ptr<engine::Mesh> positiveSideMesh_;
  std::shared_ptr<engine::Mesh> negativeSideMesh_;
};

}  // namespace flockguard
