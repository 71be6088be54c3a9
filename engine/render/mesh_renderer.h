#pragma once

#include "engine/render/renderer.h"

namespace engine {

class Mesh;

// Draws the mesh of the object's MeshFilter, sub-mesh i with material i (the last material
// for sub-meshes beyond the list).
class MeshRenderer final : public Renderer {
  FG_REFLECTED(MeshRenderer, Renderer)

 public:
  // The mesh's bounds around the transformed mesh; an empty box at the object without a mesh.
  Bounds bounds() const override;
  const Mesh* mesh() const;
};

// The world box around `local` seen through `localToWorld`.
Bounds TransformBounds(const Bounds& local, const Matrix4x4& localToWorld);

}  // namespace engine
