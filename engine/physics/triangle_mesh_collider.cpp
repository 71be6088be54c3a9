/*
 * Checks a triangle list before storing it and turns the stored one into a Bullet shape. Both
 * property setters go through SetMesh, so MakeShape can use each index without a range check.
 * MakeShape builds Bullet's mesh and a matching list of scaled triangles from the same points and
 * hands both to MeshShape.
 */
#include "engine/physics/triangle_mesh_collider.h"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include "engine/log/log.h"
#include "engine/math/math.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/mesh_shape.h"
#include "engine/reflect/type_builder.h"

namespace engine {

// Each setter checks its list against the other one already stored, so on an empty collider the
// vertices must be set first: indices 0, 1, 2 against zero vertices are refused.
FG_DEFINE_TYPE(TriangleMeshCollider) {
  type.Property("vertices", &TriangleMeshCollider::vertices, &TriangleMeshCollider::set_vertices)
      .Property("indices", &TriangleMeshCollider::indices, &TriangleMeshCollider::set_indices);
}

bool TriangleMeshCollider::SetMesh(std::vector<Vector3> vertices,
                                   std::vector<std::uint32_t> indices) {
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    if (!IsFinite(vertices[i])) {
      Log::Error("TriangleMeshCollider of '{}': refused the mesh, vertex {} is not finite", name(),
                 i);
      return false;
    }
  }
  if (indices.size() % 3 != 0) {
    Log::Error("TriangleMeshCollider of '{}': refused the mesh, {} indices are not whole triangles",
               name(), indices.size());
    return false;
  }
  for (std::size_t i = 0; i < indices.size(); ++i) {
    if (indices[i] >= vertices.size()) {
      Log::Error(
          "TriangleMeshCollider of '{}': refused the mesh, index {} is {} but there are {} "
          "vertices",
          name(), i, indices[i], vertices.size());
      return false;
    }
  }
  vertices_ = std::move(vertices);
  indices_ = std::move(indices);
  ShapeChanged();
  return true;
}

std::unique_ptr<btCollisionShape> TriangleMeshCollider::MakeShape(const Vector3& scale) const {
  // Vertices without indices also end here, since there is no triangle to collide with.
  if (indices_.empty()) return std::make_unique<btEmptyShape>();
  // 32-bit indices, as a mesh may have more than 65536 vertices, and three components per vertex.
  auto mesh = std::make_unique<btTriangleMesh>(true, false);
  mesh->preallocateVertices(static_cast<int>(vertices_.size()));
  mesh->preallocateIndices(static_cast<int>(indices_.size()));
  std::vector<btVector3> points;
  points.reserve(vertices_.size());
  for (const Vector3& v : vertices_) {
    points.push_back(physics_detail::ToBt(v * scale));
    // False turns off the search for equal points: merging duplicates would shift the later
    // vertices, and indices_ would no longer match their positions.
    mesh->findOrAddVertex(points.back(), false);
  }
  std::vector<TriangleGrid::Triangle> triangles;
  triangles.reserve(indices_.size() / 3);
  for (std::size_t i = 0; i < indices_.size(); i += 3) {
    mesh->addTriangleIndices(static_cast<int>(indices_[i]), static_cast<int>(indices_[i + 1]),
                             static_cast<int>(indices_[i + 2]));
    triangles.push_back({points[indices_[i]], points[indices_[i + 1]], points[indices_[i + 2]]});
  }
  return std::make_unique<MeshShape>(std::move(mesh), std::move(triangles));
}

}  // namespace engine
