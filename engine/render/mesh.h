#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/types.h"
#include "engine/reflect/asset.h"

namespace engine {

// Triangle geometry: per-vertex positions and optional normals, tangents, uvs and colours, and
// one index list per sub-mesh (one material each). Triangles are clockwise seen from the front.
// Every setter validates first: refused input is logged and leaves the mesh as it was.
class Mesh final : public Asset {
  FG_REFLECTED(Mesh, Asset)

 public:
  Mesh() = default;
  Mesh(const Mesh& other);
  Mesh& operator=(const Mesh&) = delete;

  std::string name;

  const std::vector<Vector3>& vertices() const { return vertices_; }
  // A new vertex count resizes the other non-empty vertex arrays (new entries are zero, colours
  // white). Refused when triangles would point past the end.
  void set_vertices(std::vector<Vector3> vertices);
  std::size_t vertexCount() const { return vertices_.size(); }

  // Each of these is empty or has one entry per vertex.
  const std::vector<Vector3>& normals() const { return normals_; }
  void set_normals(std::vector<Vector3> normals);
  const std::vector<Vector4>& tangents() const { return tangents_; }
  void set_tangents(std::vector<Vector4> tangents);
  const std::vector<Vector2>& uv() const { return uv_; }
  void set_uv(std::vector<Vector2> uv);
  const std::vector<Color>& colors() const { return colors_; }
  void set_colors(std::vector<Color> colors);

  // All sub-meshes' indices in order; setting makes one sub-mesh.
  std::vector<int> triangles() const;
  void set_triangles(std::vector<int> triangles);
  int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
  // New sub-meshes start empty; extra ones are dropped.
  void set_subMeshCount(int count);
  const std::vector<int>& GetTriangles(int subMesh) const;
  void SetTriangles(std::vector<int> triangles, int subMesh);

  // Recalculate* and the setters do not update bounds by themselves, except that setting vertices
  // of an empty mesh or RecalculateBounds does.
  const Bounds& bounds() const { return bounds_; }
  void set_bounds(const Bounds& bounds) { bounds_ = bounds; }
  void RecalculateBounds();
  // Area-weighted face normals averaged per vertex (vertices at the same position but split for
  // uvs keep separate normals, giving hard edges).
  void RecalculateNormals();
  // Needs normals and uvs; logs and does nothing without them.
  void RecalculateTangents();
  void Clear();

  // Grows with every change, so a GPU copy knows when it is stale.
  std::uint64_t version() const { return version_; }

 private:
  bool CheckIndices(const std::vector<int>& indices, std::size_t vertexCount,
                    const char* what) const;
  template <typename T>
  bool CheckPerVertex(const std::vector<T>& values, const char* what) const;

  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<Vector4> tangents_;
  std::vector<Vector2> uv_;
  std::vector<Color> colors_;
  std::vector<std::vector<int>> subMeshes_{std::vector<int>{}};
  Bounds bounds_;
  std::uint64_t version_ = 1;
};

}  // namespace engine
