/*
 * Finds the mesh through the object's MeshFilter and keeps its world box cached until the
 * components, mesh, mesh bounds or pose change.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/transform.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"

namespace engine {

FG_DEFINE_TYPE(MeshRenderer) {}

const Mesh* MeshRenderer::mesh() const {
  const MeshFilter* filter = GetComponent<MeshFilter>();
  return filter != nullptr ? filter->sharedMesh().get() : nullptr;
}

Bounds MeshRenderer::bounds() const {
  const ComponentsStamp components = ComponentsStamp::Of(gameObject());
  if (!cache_.read || components != cache_.components) {
    cache_.filter = GetComponent<MeshFilter>();
    cache_.components = components;
    cache_.read = true;
    // A different filter may hold the same mesh at the same pose, so both are reset to force a new
    // box.
    cache_.mesh = nullptr;
    cache_.pose = ~std::uint64_t{0};
  }
  const Mesh* drawn = cache_.filter != nullptr ? cache_.filter->sharedMesh().get() : nullptr;
  const std::uint64_t pose = transform().poseVersion();
  if (drawn == cache_.mesh && pose == cache_.pose &&
      (drawn == nullptr || drawn->bounds() == cache_.meshBounds))
    return cache_.world;
  cache_.mesh = drawn;
  cache_.pose = pose;
  if (drawn == nullptr) {
    cache_.world = Bounds(transform().position(), Vector3(0));
  } else {
    cache_.meshBounds = drawn->bounds();
    cache_.world = TransformBounds(cache_.meshBounds, transform().localToWorldMatrix());
  }
  return cache_.world;
}

Bounds TransformBounds(const Bounds& local, const Matrix4x4& m) {
  const Vector3 center = Vector3(m * Vector4(local.center, 1.0f));
  Vector3 extents(0);
  // Absolute columns give the extents of the box around the turned box: (1,2,0) turned 90 degrees
  // about z becomes (2,1,0). Translation affects only the centre.
  for (int column = 0; column < 3; ++column)
    extents += glm::abs(Vector3(m[column])) * local.extents[column];
  Bounds world;
  world.center = center;
  world.extents = extents;
  return world;
}

}  // namespace engine
