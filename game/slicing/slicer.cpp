/*
 * Turns one sliceable object into two physical ones. Slice checks the object, raises onSlice, has
 * SlicesMetadata cut the mesh, and then builds a piece for each half: CreateMeshSceneObject copies
 * look and placement, and Slice adds the name, mesh, collider and rigidbody.
 */
#include "game/slicing/slicer.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "game/slicing/sliceable.h"
#include "game/slicing/slices_metadata.h"

namespace flockguard {

std::array<engine::GameObject*, 2> Slicer::Slice(const engine::Plane& plane,
                                                 engine::GameObject& objectToCut) {
  const Sliceable* sliceable = objectToCut.GetComponent<Sliceable>();
  if (sliceable == nullptr)
    throw std::invalid_argument(
        "Cannot slice non sliceable object, add the sliceable script to the object or inherit "
        "from sliceable to support slicing");
  const engine::MeshFilter* filter = objectToCut.GetComponent<engine::MeshFilter>();
  if (filter == nullptr || filter->sharedMesh() == nullptr)
    throw std::invalid_argument(
        fmt::format("Cannot slice '{}': it has no mesh filter with a mesh", objectToCut.name()));

  // Raised only after both checks have passed, and before the mesh and options are read for the
  // cut, so changes a listener makes to them take effect in it.
  sliceable->onSlice.Invoke();
  SlicesMetadata slices(plane, filter->sharedMesh(), sliceable->IsSolid(),
                        sliceable->ReverseWireTriangles(), sliceable->ShareVertices(),
                        sliceable->SmoothVertices());

  engine::GameObject& positive = CreateMeshSceneObject(objectToCut);
  engine::GameObject& negative = CreateMeshSceneObject(objectToCut);
  positive.set_name(objectToCut.name() + "_positive");
  negative.set_name(objectToCut.name() + "_negative");
  positive.GetComponent<engine::MeshFilter>()->set_mesh(slices.PositiveSideMesh());
  negative.GetComponent<engine::MeshFilter>()->set_mesh(slices.NegativeSideMesh());

  // Runs after the half meshes are assigned, because the collider takes its points from the
  // piece's own filter.
  for (engine::GameObject* piece : {&positive, &negative}) {
    const std::shared_ptr<engine::Mesh>& mesh =
        piece->GetComponent<engine::MeshFilter>()->sharedMesh();
    // The collider is always the convex hull of its points.
    piece->AddComponent<engine::MeshCollider>().set_vertices(mesh->vertices());
    piece->AddComponent<engine::Rigidbody>().set_useGravity(sliceable->UseGravity());
  }
  return {&positive, &negative};
}

engine::GameObject& Slicer::CreateMeshSceneObject(const engine::GameObject& source) {
  engine::GameObject& piece = engine::GameObject::Create();
  piece.AddComponent<engine::MeshFilter>();
  engine::MeshRenderer& renderer = piece.AddComponent<engine::MeshRenderer>();
  // Gives the piece a Sliceable of its own, so that it can be cut again.
  Sliceable& sliceable = piece.AddComponent<Sliceable>();

  // Dereferenced unchecked: Slice has already refused a source without a Sliceable, and a new
  // caller must do the same.
  const Sliceable& original = *source.GetComponent<Sliceable>();
  sliceable.set_IsSolid(original.IsSolid());
  sliceable.set_ReverseWireTriangles(original.ReverseWireTriangles());
  sliceable.set_UseGravity(original.UseGravity());
  // A source without a MeshRenderer is allowed; the piece's renderer then gets no materials here.
  if (const auto* sourceRenderer = source.GetComponent<engine::MeshRenderer>())
    renderer.set_sharedMaterials(sourceRenderer->sharedMaterials());

  const engine::Transform& from = source.transform();
  engine::Transform& to = piece.transform();
  // The half meshes stay in the source's own coordinates, so the piece needs the source's
  // transform values to appear where it stands.
  to.set_localScale(from.localScale());
  to.set_rotation(from.rotation());
  to.set_position(from.position());
  piece.set_tag(source.tag());
  return piece;
}

}  // namespace flockguard
