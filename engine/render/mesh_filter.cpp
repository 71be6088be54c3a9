/*
 * Holds one mesh pointer and a flag saying whether it is this filter's own copy.
 */
#include "engine/render/mesh_filter.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/mesh.h"

namespace engine {

FG_DEFINE_TYPE(MeshFilter) {
  type.Property("mesh", &MeshFilter::sharedMesh, &MeshFilter::set_sharedMesh);
}

void MeshFilter::set_sharedMesh(std::shared_ptr<Mesh> mesh) {
  mesh_ = std::move(mesh);
  // The next mesh() call must copy again, or edits would reach the shared asset.
  owned_ = false;
}

std::shared_ptr<Mesh> MeshFilter::mesh() {
  if (mesh_ && !owned_) {
    mesh_ = std::make_shared<Mesh>(*mesh_);
    owned_ = true;
  }
  return mesh_;
}

void MeshFilter::set_mesh(std::shared_ptr<Mesh> mesh) {
  mesh_ = std::move(mesh);
  owned_ = true;
}

}  // namespace engine
