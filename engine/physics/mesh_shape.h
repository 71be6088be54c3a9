#pragma once

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include <memory>

#include "engine/physics/triangle_grid.h"

namespace engine {

namespace physics_detail {
// Bullet's mesh shape does not own its triangles; this holds them for it.
struct MeshHolder {
  std::unique_ptr<btTriangleMesh> mesh;
};
}  // namespace physics_detail

// A triangle mesh shape that owns its triangles and keeps a grid of them for queries.
class MeshShape : private physics_detail::MeshHolder, public btBvhTriangleMeshShape {
 public:
  MeshShape(std::unique_ptr<btTriangleMesh> triangles, std::vector<TriangleGrid::Triangle> grid)
      : MeshHolder{std::move(triangles)},
        btBvhTriangleMeshShape(mesh.get(), true),
        grid_(std::move(grid)) {}

  const TriangleGrid& grid() const { return grid_; }

 private:
  TriangleGrid grid_;
};

}  // namespace engine
