#pragma once

#include <cstdint>

#include "engine/core/components_stamp.h"
#include "engine/render/renderer.h"

namespace engine {

class Mesh;
class MeshFilter;

// Draws the mesh of the object's MeshFilter, sub-mesh i with material i (the last material
// for sub-meshes beyond the list).
class MeshRenderer final : public Renderer {
  FG_REFLECTED(MeshRenderer, Renderer)

 public:
  // The mesh's bounds around the transformed mesh; an empty box at the object without a mesh.
  Bounds bounds() const override;
  const Mesh* mesh() const;

 private:
  // The last box given and what it was made from: most renderers stand still or move a few, and
  // the visibility pass asks each of them every frame.
  struct BoundsCache {
    ComponentsStamp components;
    bool read = false;
    const MeshFilter* filter = nullptr;
    const Mesh* mesh = nullptr;
    Bounds meshBounds;
    std::uint64_t pose = 0;
    Bounds world;
  };
  mutable BoundsCache cache_;
};

// The world box around `local` seen through `localToWorld`.
Bounds TransformBounds(const Bounds& local, const Matrix4x4& localToWorld);

}  // namespace engine
