#include "game/slicing/slices_metadata.h"

#include <utility>

#include "engine/render/mesh.h"
#include "game/slicing/cut_mesh.h"
#include "game/slicing/vertex_position_index.h"

namespace flockguard {
namespace {

using engine::Vector3;

// Finds first vertices at a position through the source mesh: a corner taken from the source
// is looked up by its source vertex (the first source vertex at its position) in a plain array,
// and only cut points that match no source vertex go through a hash of their own.
struct IndexedSearch {
  class Source {
   public:
    explicit Source(const std::vector<Vector3>& positions)
        : positions_(positions), index_(positions.size()), first_(positions.size()) {
      for (std::size_t i = 0; i < positions.size(); ++i)
        first_[i] = index_.FindOrAdd(positions, positions[i], static_cast<int>(i));
    }
    // The first source vertex at the position of vertex `vertex`.
    int first(int vertex) const { return first_[static_cast<std::size_t>(vertex)]; }
    int Find(const Vector3& position) const { return index_.Find(positions_, position); }
    std::size_t size() const { return first_.size(); }

   private:
    const std::vector<Vector3>& positions_;
    VertexPositionIndex index_;
    std::vector<int> first_;
  };

  class Side {
   public:
    explicit Side(const Source& source) : source_(source), firstOnSide_(source.size(), -1) {}
    // `sourceVertex` is the first source vertex at `position`, or -1 when not known.
    int FindOrAdd(const std::vector<Vector3>& positions, const Vector3& position, int candidate,
                  int sourceVertex) {
      if (sourceVertex < 0) sourceVertex = source_.Find(position);
      if (sourceVertex < 0) return others_.FindOrAdd(positions, position, candidate);
      int& first = firstOnSide_[static_cast<std::size_t>(sourceVertex)];
      if (first < 0) first = candidate;
      return first;
    }

   private:
    const Source& source_;
    std::vector<int> firstOnSide_;
    VertexPositionIndex others_;
  };
};

}  // namespace

SlicesMetadata::SlicesMetadata(const engine::Plane& plane, std::shared_ptr<const engine::Mesh> mesh,
                               bool isSolid, bool createReverseTriangleWindings, bool shareVertices,
                               bool smoothVertices)
    : plane_(plane), mesh_(std::move(mesh)) {
  if (mesh_ != nullptr)
    cut_ = CutMesh<IndexedSearch>(plane_, *mesh_, isSolid, createReverseTriangleWindings,
                                  shareVertices, smoothVertices);
}

SlicesMetadata::SlicesMetadata(const engine::Plane& plane, std::shared_ptr<const engine::Mesh> mesh,
                               MeshCut cut)
    : plane_(plane), mesh_(std::move(mesh)), cut_(std::move(cut)) {}

std::shared_ptr<engine::Mesh> SlicesMetadata::PositiveSideMesh() {
  return Refill(positiveSideMesh_, cut_.positive);
}

std::shared_ptr<engine::Mesh> SlicesMetadata::NegativeSideMesh() {
  return Refill(negativeSideMesh_, cut_.negative);
}

std::shared_ptr<engine::Mesh> SlicesMetadata::Refill(std::shared_ptr<engine::Mesh>& mesh,
                                                     const SlicedSide& side) {
  if (mesh == nullptr) mesh = std::make_shared<engine::Mesh>();
  mesh->set_vertices(side.vertices);
  mesh->set_triangles(side.triangles);
  mesh->set_normals(side.normals);
  mesh->set_uv(side.uvs);
  return mesh;
}

}  // namespace flockguard
