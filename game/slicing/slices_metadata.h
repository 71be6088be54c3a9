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

// How a cut finds the first vertex at a position. Both give the same result; the scan is the
// plain reference, kept to check and measure the index against.
enum class VertexSearch { Indexed, LinearScan };

// The two halves of a mesh cut by a plane (both in the mesh's own coordinates), computed on
// construction: triangles on one side go to that side, triangles across the plane are split in
// three, and the cut face is closed with a fan (solid) or left open, optionally with back faces.
class SlicesMetadata {
 public:
  SlicesMetadata(const engine::Plane& plane, std::shared_ptr<const engine::Mesh> mesh, bool isSolid,
                 bool createReverseTriangleWindings, bool shareVertices, bool smoothVertices,
                 VertexSearch search = VertexSearch::Indexed);

  // Made on the first read and refilled from the side's lists on every read.
  std::shared_ptr<engine::Mesh> PositiveSideMesh();
  std::shared_ptr<engine::Mesh> NegativeSideMesh();

  const SlicedSide& side(MeshSide which) const {
    return which == MeshSide::Positive ? positiveSide_ : negativeSide_;
  }
  // Where split triangles crossed the plane, two per triangle.
  const std::vector<engine::Vector3>& pointsAlongPlane() const { return pointsAlongPlane_; }
  const engine::Plane& plane() const { return plane_; }
  const std::shared_ptr<const engine::Mesh>& mesh() const { return mesh_; }

 private:
  template <typename Search>
  void ComputeNewMeshes();
  static std::shared_ptr<engine::Mesh> Refill(std::shared_ptr<engine::Mesh>& mesh,
                                              const SlicedSide& side);

  engine::Plane plane_;
  std::shared_ptr<const engine::Mesh> mesh_;
  bool isSolid_;
  bool createReverseTriangleWindings_;
  bool useSharedVertices_;
  bool smoothVertices_;

  SlicedSide positiveSide_;
  SlicedSide negativeSide_;
  std::vector<engine::Vector3> pointsAlongPlane_;
  std::shared_ptr<engine::Mesh> positiveSideMesh_;
  std::shared_ptr<engine::Mesh> negativeSideMesh_;
};

}  // namespace flockguard
