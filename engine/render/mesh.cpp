/*
 * Stores triangle geometry and derives bounds, normals and tangents from it. Setters check their
 * input before touching any member, which keeps each index inside the vertex array and each
 * optional array either empty or as long as the vertices. Geometry changes raise version_, while a
 * change of bounds alone does not. Build a mesh with vertices first, then triangles and the other
 * arrays; tangents come last, since they read normals and uvs.
 */
#include "engine/render/mesh.h"

#include <glm/geometric.hpp>

#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"

namespace engine {

FG_DEFINE_TYPE(Mesh) {
  type.Field("name", &Mesh::name)
      .Property("vertices", &Mesh::vertices, &Mesh::set_vertices)
      .Property("normals", &Mesh::normals, &Mesh::set_normals)
      .Property("tangents", &Mesh::tangents, &Mesh::set_tangents)
      .Property("uv", &Mesh::uv, &Mesh::set_uv)
      .Property("colors", &Mesh::colors, &Mesh::set_colors)
      .Property(
          "subMeshes", [](const Mesh& mesh) { return mesh.subMeshes_; },
          [](Mesh& mesh, std::vector<std::vector<int>> subMeshes) {
            // All lists are checked against the current vertices before any is stored, so one bad
            // list refuses the whole set and vertices must be in place first.
            for (const auto& indices : subMeshes) {
              if (!mesh.CheckIndices(indices, mesh.vertices_.size(), "sub-mesh")) return;
            }
            // A mesh keeps at least one sub-mesh, even if it is empty.
            if (subMeshes.empty()) subMeshes.emplace_back();
            mesh.subMeshes_ = std::move(subMeshes);
            mesh.RecalculateBounds();
            ++mesh.version_;
          });
}

// The copy's version starts again at 1, because it is a separate object with its own history.
// Bounds are copied rather than recalculated, so a box given through set_bounds survives.
Mesh::Mesh(const Mesh& other)
    : Asset(),
      name(other.name),
      vertices_(other.vertices_),
      normals_(other.normals_),
      tangents_(other.tangents_),
      uv_(other.uv_),
      colors_(other.colors_),
      subMeshes_(other.subMeshes_),
      bounds_(other.bounds_) {}

// The vertex count is a parameter so that set_vertices can test the existing triangles against the
// new count before replacing anything. An empty list passes.
bool Mesh::CheckIndices(const std::vector<int>& indices, std::size_t vertexCount,
                        const char* what) const {
  if (indices.size() % 3 != 0) {
    Log::Error("Mesh '{}': {} has {} indices, not a multiple of 3", name, what, indices.size());
    return false;
  }
  for (std::size_t i = 0; i < indices.size(); ++i) {
    if (indices[i] < 0 || static_cast<std::size_t>(indices[i]) >= vertexCount) {
      Log::Error("Mesh '{}': {} index {} at {} is outside the {} vertices", name, what, indices[i],
                 i, vertexCount);
      return false;
    }
  }
  return true;
}

template <typename T>
bool Mesh::CheckPerVertex(const std::vector<T>& values, const char* what) const {
  // An empty array is accepted as the way to remove that attribute.
  if (values.empty() || values.size() == vertices_.size()) return true;
  Log::Error("Mesh '{}': {} {} given for {} vertices", name, values.size(), what, vertices_.size());
  return false;
}

void Mesh::set_vertices(std::vector<Vector3> vertices) {
  // Shrinking below an index in use is refused: a triangle using vertex 5 blocks a change to 4
  // vertices. Clear the mesh or replace its triangles first.
  for (const auto& indices : subMeshes_) {
    if (!CheckIndices(indices, vertices.size(), "existing triangle")) return;
  }
  const bool wasEmpty = vertices_.empty();
  const std::size_t count = vertices.size();
  vertices_ = std::move(vertices);
  if (!normals_.empty()) normals_.resize(count, Vector3(0));
  if (!tangents_.empty()) tangents_.resize(count, Vector4(0));
  if (!uv_.empty()) uv_.resize(count, Vector2(0));
  if (!colors_.empty()) colors_.resize(count, colors::white);
  // Only the first fill sets the bounds. Moving the vertices of a filled mesh keeps the old box
  // until RecalculateBounds is called.
  if (wasEmpty) RecalculateBounds();
  ++version_;
}

void Mesh::set_normals(std::vector<Vector3> normals) {
  if (!CheckPerVertex(normals, "normals")) return;
  normals_ = std::move(normals);
  ++version_;
}

void Mesh::set_tangents(std::vector<Vector4> tangents) {
  if (!CheckPerVertex(tangents, "tangents")) return;
  tangents_ = std::move(tangents);
  ++version_;
}

void Mesh::set_uv(std::vector<Vector2> uv) {
  if (!CheckPerVertex(uv, "uvs")) return;
  uv_ = std::move(uv);
  ++version_;
}

void Mesh::set_colors(std::vector<Color> colors) {
  if (!CheckPerVertex(colors, "colours")) return;
  colors_ = std::move(colors);
  ++version_;
}

std::vector<int> Mesh::triangles() const {
  std::vector<int> all;
  for (const auto& indices : subMeshes_)
    all.insert(all.end(), indices.begin(), indices.end());
  return all;
}

void Mesh::set_triangles(std::vector<int> triangles) {
  if (!CheckIndices(triangles, vertices_.size(), "triangle")) return;
  // Drops all other sub-meshes. The recalculation below also replaces a box given through
  // set_bounds.
  subMeshes_.assign(1, std::move(triangles));
  RecalculateBounds();
  ++version_;
}

void Mesh::set_subMeshCount(int count) {
  if (count < 1) {
    Log::Error("Mesh '{}': sub-mesh count {} is below 1", name, count);
    return;
  }
  subMeshes_.resize(static_cast<std::size_t>(count));
  ++version_;
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
  // Gives the error path an empty list that outlives the call, since the method returns a
  // reference.
  static const std::vector<int> none;
  if (subMesh < 0 || subMesh >= subMeshCount()) {
    Log::Error("Mesh '{}' has no sub-mesh {}", name, subMesh);
    return none;
  }
  return subMeshes_[static_cast<std::size_t>(subMesh)];
}

void Mesh::SetTriangles(std::vector<int> triangles, int subMesh) {
  if (subMesh < 0 || subMesh >= subMeshCount()) {
    Log::Error("Mesh '{}' has no sub-mesh {} (it has {})", name, subMesh, subMeshCount());
    return;
  }
  if (!CheckIndices(triangles, vertices_.size(), "triangle")) return;
  subMeshes_[static_cast<std::size_t>(subMesh)] = std::move(triangles);
  RecalculateBounds();
  ++version_;
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = Bounds();
    return;
  }
  // Starting from the first vertex keeps the origin out of the box unless the mesh reaches it.
  // Vertices that no triangle uses still count.
  Vector3 lo = vertices_[0], hi = vertices_[0];
  for (const Vector3& v : vertices_) {
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  bounds_ = Bounds::FromMinMax(lo, hi);
}

void Mesh::RecalculateNormals() {
  std::vector<Vector3> sums(vertices_.size(), Vector3(0));
  for (const auto& indices : subMeshes_) {
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      const auto a = static_cast<std::size_t>(indices[i]);
      const auto b = static_cast<std::size_t>(indices[i + 1]);
      const auto c = static_cast<std::size_t>(indices[i + 2]);
      // Clockwise from the front in a left-handed space: this cross product faces the viewer.
      const Vector3 face = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
      sums[a] += face;
      sums[b] += face;
      sums[c] += face;
    }
  }
  for (Vector3& n : sums) {
    const float length = glm::length(n);
    // Vertices without triangles, or whose face normals cancel out, have no direction to normalise
    // and get straight up.
    n = length > 1e-12f ? n / length : Vector3(0, 1, 0);
  }
  normals_ = std::move(sums);
  ++version_;
}

// Sums per vertex the directions in which u and v grow across its triangles, then makes the u
// direction a unit vector perpendicular to the normal and stores the side v lies on in w.
void Mesh::RecalculateTangents() {
  if (normals_.empty() || uv_.empty()) {
    Log::Error("Mesh '{}': tangents need normals and uvs", name);
    return;
  }
  std::vector<Vector3> along(vertices_.size(), Vector3(0));
  std::vector<Vector3> across(vertices_.size(), Vector3(0));
  for (const auto& indices : subMeshes_) {
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      const std::size_t corner[3] = {static_cast<std::size_t>(indices[i]),
                                     static_cast<std::size_t>(indices[i + 1]),
                                     static_cast<std::size_t>(indices[i + 2])};
      const Vector3 e1 = vertices_[corner[1]] - vertices_[corner[0]];
      const Vector3 e2 = vertices_[corner[2]] - vertices_[corner[0]];
      const Vector2 d1 = uv_[corner[1]] - uv_[corner[0]];
      const Vector2 d2 = uv_[corner[2]] - uv_[corner[0]];
      const float det = d1.x * d2.y - d2.x * d1.y;
      // A triangle with no area in uv space has no such directions, and dividing by its
      // determinant would blow up.
      if (std::fabs(det) < 1e-12f) continue;
      const float r = 1.0f / det;
      // Solves the two edges for the change in position per unit of u (s) and v (t). With e1 =
      // (1,0,0), d1 = (0.5,0), e2 = (0,1,0), d2 = (0,0.5), det is 0.25, r is 4 and s is (2,0,0).
      const Vector3 s = (e1 * d2.y - e2 * d1.y) * r;
      const Vector3 t = (e2 * d1.x - e1 * d2.x) * r;
      for (std::size_t k : corner) {
        along[k] += s;
        across[k] += t;
      }
    }
  }
  tangents_.resize(vertices_.size());
  for (std::size_t i = 0; i < vertices_.size(); ++i) {
    const Vector3 n = normals_[i];
    // Removes the part along the normal, leaving the tangent in the surface plane.
    Vector3 t = along[i] - n * glm::dot(n, along[i]);
    const float length = glm::length(t);
    t = length > 1e-12f ? t / length : Vector3(1, 0, 0);
    // Mirrored uvs give -1, so cross(n, t) times w points the way v grows.
    const float handedness = glm::dot(glm::cross(n, t), across[i]) < 0 ? -1.0f : 1.0f;
    tangents_[i] = Vector4(t, handedness);
  }
  ++version_;
}

void Mesh::Clear() {
  vertices_.clear();
  normals_.clear();
  tangents_.clear();
  uv_.clear();
  colors_.clear();
  subMeshes_.assign(1, {});
  bounds_ = Bounds();
  // The version keeps growing rather than restarting, so a copy made earlier still sees a change.
  // The name is kept.
  ++version_;
}

}  // namespace engine
