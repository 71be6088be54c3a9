/*
 * Gathers the world-space geometry a navigation mesh is built from. Colliders come first: ShapeBox
 * reduces primitive shapes to half extents, a MeshCollider becomes the box round its points, and a
 * TriangleMeshCollider keeps its triangles. Mesh filters follow on request and are added as plain
 * triangles. Boxes go through NavGeometry::AddBox and so can also record a solid volume, while
 * meshes add surfaces only.
 */
#include "engine/nav/collect_static_geometry.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/bounds.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/physics/triangle_mesh_collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"

namespace engine {

namespace {

float MaxComponent(const Vector3& v) {
  return std::max({v.x, v.y, v.z});
}

std::vector<Vector3> ToWorld(const Transform& transform, const std::vector<Vector3>& points) {
  std::vector<Vector3> world;
  world.reserve(points.size());
  for (const Vector3& point : points)
    world.push_back(transform.TransformPoint(point));
  return world;
}

// The box the physics world gives the collider, or false for shapes kept as triangles.
bool ShapeBox(const Collider& collider, const Vector3& scale, Vector3& halfExtents) {
  if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
    halfExtents = box->size() * scale * 0.5f;
    return true;
  }
  if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
    // A sphere stays round under uneven scale by taking the largest one: radius 0.5 at scale (1,
    // 2, 1) gives half extents of 1.
    halfExtents = Vector3(sphere->radius() * MaxComponent(scale));
    return true;
  }
  if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
    // The direction serves as a component index below, so its values have to match x = 0, y = 1, z
    // = 2.
    const int axis = static_cast<int>(capsule->direction());
    float across = 0;
    for (int other = 0; other < 3; ++other)
      if (other != axis) across = std::max(across, scale[other]);
    const float radius = capsule->radius() * across;
    halfExtents = Vector3(radius);
    // The capsule is at least as long as its caps: radius 0.5 and height 2 along y at scale (1, 1,
    // 3) give a radius of 1.5, which replaces the half height of 1.
    halfExtents[axis] = std::max(capsule->height() * scale[axis] * 0.5f, radius);
    return true;
  }
  return false;
}

void AddCollider(const Collider& collider, NavGeometry& geometry) {
  const Transform& transform = collider.transform();
  // Mirrored objects have negative scale. Unsigned half extents keep the faces of AddBox wound
  // outwards.
  const Vector3 scale = glm::abs(transform.lossyScale());
  Vector3 halfExtents;
  if (ShapeBox(collider, scale, halfExtents)) {
    geometry.AddBox(transform.TransformPoint(collider.shapeOffset()), transform.rotation(),
                    halfExtents);
  } else if (const auto* hull = dynamic_cast<const MeshCollider*>(&collider)) {
    if (hull->vertices().empty()) return;
    // Starts at a real vertex, since starting at the origin would stretch the box to include it.
    // This is why an empty hull returns first.
    Bounds local(hull->vertices().front(), Vector3(0));
    for (const Vector3& point : hull->vertices())
      local.Encapsulate(point);
    // The bounds are measured in local space and turned with the object, so a rotated hull keeps a
    // close box.
    geometry.AddBox(transform.TransformPoint(local.center), transform.rotation(),
                    local.extents * scale);
  } else if (const auto* surface = dynamic_cast<const TriangleMeshCollider*>(&collider)) {
    geometry.AddMesh(ToWorld(transform, surface->vertices()), surface->indices());
  }
}

void AddMeshFilter(const MeshFilter& filter, NavGeometry& geometry) {
  const Mesh* mesh = filter.sharedMesh().get();
  if (mesh == nullptr) return;
  const std::vector<int> triangles = mesh->triangles();
  // A negative index turns into a huge unsigned one, which AddMesh then skips as out of range.
  std::vector<std::uint32_t> indices(triangles.begin(), triangles.end());
  geometry.AddMesh(ToWorld(filter.transform(), mesh->vertices()), indices);
}

}  // namespace

void CollectStaticGeometry(const World& world, bool includeMeshFilters, NavGeometry& geometry) {
  for (const Collider* collider : world.FindObjectsOfType<Collider>()) {
    if (collider->enabled() && !collider->isTrigger() && collider->gameObject().isStatic())
      AddCollider(*collider, geometry);
  }
  if (!includeMeshFilters) return;
  for (const MeshFilter* filter : world.FindObjectsOfType<MeshFilter>()) {
    if (filter->gameObject().isStatic()) AddMeshFilter(*filter, geometry);
  }
}

}  // namespace engine
