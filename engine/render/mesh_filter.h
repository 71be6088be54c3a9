#pragma once

#include <memory>

#include "engine/core/component.h"

namespace engine {

class Mesh;

// Holds the mesh a MeshRenderer of the same object draws. `sharedMesh` is the asset as assigned;
// the first `mesh()` access replaces it with a copy owned by this filter, so edits stay local.
class MeshFilter final : public Component {
  FG_REFLECTED(MeshFilter, Component)

 public:
  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  void set_sharedMesh(std::shared_ptr<Mesh> mesh);
  // Null when no mesh is assigned.
  std::shared_ptr<Mesh> mesh();
  void set_mesh(std::shared_ptr<Mesh> mesh);

 private:
  std::shared_ptr<Mesh> mesh_;
  bool owned_ = false;
};

}  // namespace engine
