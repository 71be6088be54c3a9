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
  const Mesh* drawn = mesh();
  if (drawn == nullptr) return Bounds(transform().position(), Vector3(0));
  return TransformBounds(drawn->bounds(), transform().localToWorldMatrix());
}

Bounds TransformBounds(const Bounds& local, const Matrix4x4& m) {
  const Vector3 center = Vector3(m * Vector4(local.center, 1.0f));
  Vector3 extents(0);
  for (int column = 0; column < 3; ++column)
    extents += glm::abs(Vector3(m[column])) * local.extents[column];
  Bounds world;
  world.center = center;
  world.extents = extents;
  return world;
}

}  // namespace engine
