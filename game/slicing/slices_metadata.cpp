#include "game/slicing/slices_metadata.h"

#include <algorithm>
#include <array>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/math/ray.h"
#include "engine/math/vector.h"
#include "engine/render/mesh.h"
#include "game/slicing/vertex_position_index.h"

namespace flockguard {
namespace {

using engine::Vector2;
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

struct LinearScanSearch {
  static int Scan(const std::vector<Vector3>& positions, const Vector3& position, int notFound) {
    const auto found = std::find(positions.begin(), positions.end(), position);
    return found == positions.end() ? notFound : static_cast<int>(found - positions.begin());
  }

  class Source {
   public:
    explicit Source(const std::vector<Vector3>& positions) : positions_(positions) {}
    int first(int vertex) const {
      return Scan(positions_, positions_[static_cast<std::size_t>(vertex)], vertex);
    }

   private:
    const std::vector<Vector3>& positions_;
  };

  class Side {
   public:
    explicit Side(const Source& /*source*/) {}
    static int FindOrAdd(const std::vector<Vector3>& positions, const Vector3& position,
                         int candidate, int /*sourceVertex*/) {
      return Scan(positions, position, candidate);
    }
  };
};

using Corners = std::array<Vector3, 3>;
using CornerUvs = std::array<Vector2, 3>;

using SourceVertices = std::array<int, 3>;

// Fills one side's lists. Cap triangles go in front of everything else; they are kept apart
// until Finish, which places them at once instead of shifting the lists for every one.
template <typename Search>
class SideBuilder {
 public:
  SideBuilder(SlicedSide& side, const typename Search::Source& source, std::size_t expectedVertices,
              std::size_t expectedIndices)
      : side_(side), search_(source) {
    side_.vertices.reserve(expectedVertices);
    side_.normals.reserve(expectedVertices);
    side_.uvs.reserve(expectedVertices);
    side_.triangles.reserve(expectedIndices);
  }

  // Each corner takes the first vertex already at its position, either by reference (`reuse`)
  // or through a duplicate entry that nothing points at. Without given normals a corner gets
  // the unnormalised cross product of its two edges. `sources` name the first source vertex at
  // each corner, or -1 for cut points.
  void Add(const Corners& corners, const Corners* normals, const CornerUvs& uvs, bool reuse,
           const SourceVertices& sources) {
    for (std::size_t k = 0; k < 3; ++k) {
      const Vector3& corner = corners[k];
      const int candidate = static_cast<int>(side_.vertices.size());
      const int first = search_.FindOrAdd(side_.vertices, corner, candidate, sources[k]);
      if (first != candidate && reuse) {
        side_.triangles.push_back(first);
        continue;
      }
      side_.vertices.push_back(corner);
      side_.normals.push_back(normals != nullptr ? (*normals)[k]
                                                 : glm::cross(corners[(k + 1) % 3] - corner,
                                                              corners[(k + 2) % 3] - corner));
      side_.uvs.push_back(uvs[k]);
      side_.triangles.push_back(first);
    }
  }

  void AddFront(const Corners& corners, const Vector3& normal) {
    for (const Vector3& corner : corners) {
      frontVertices_.push_back(corner);
      frontNormals_.push_back(normal);
    }
  }

  // The last cap added comes first, as if each had been inserted at the front in turn.
  void Finish() {
    if (frontVertices_.empty()) return;
    const std::size_t frontCount = frontVertices_.size();
    for (std::size_t low = 0, high = frontCount / 3 - 1; low < high; ++low, --high) {
      for (std::size_t k = 0; k < 3; ++k) {
        std::swap(frontVertices_[low * 3 + k], frontVertices_[high * 3 + k]);
        std::swap(frontNormals_[low * 3 + k], frontNormals_[high * 3 + k]);
      }
    }
    side_.vertices.insert(side_.vertices.begin(), frontVertices_.begin(), frontVertices_.end());
    side_.normals.insert(side_.normals.begin(), frontNormals_.begin(), frontNormals_.end());
    side_.uvs.insert(side_.uvs.begin(), frontCount, Vector2(0, 0));
    const int shift = static_cast<int>(frontCount);
    for (int& index : side_.triangles)
      index += shift;
    side_.triangles.insert(side_.triangles.begin(), frontCount, 0);
    for (int i = 0; i < shift; ++i)
      side_.triangles[static_cast<std::size_t>(i)] = i;
  }

 private:
  SlicedSide& side_;
  typename Search::Side search_;
  std::vector<Vector3> frontVertices_;
  std::vector<Vector3> frontNormals_;
};

// The point where the line from a through b meets the plane; the uv moves from ta towards tb by
// the distance travelled, clamped to one.
std::pair<Vector3, Vector2> Cut(const engine::Plane& plane, const Vector3& a, const Vector2& ta,
                                const Vector3& b, const Vector2& tb) {
  const engine::Ray ray(a, b - a);
  float distance = 0;
  plane.Raycast(ray, distance);
  const float t = std::clamp(distance, 0.0f, 1.0f);
  return {ray.GetPoint(distance), ta + (tb - ta) * t};
}

void AddReverseTriangleWinding(SlicedSide& side) {
  const std::size_t count = side.vertices.size();
  const int shift = static_cast<int>(count);
  side.vertices.reserve(count * 2);
  side.uvs.reserve(count * 2);
  side.normals.reserve(count * 2);
  for (std::size_t i = 0; i < count; ++i) {
    side.vertices.push_back(side.vertices[i]);
    side.uvs.push_back(side.uvs[i]);
    side.normals.push_back(-side.normals[i]);
  }
  const std::size_t triangleIndices = side.triangles.size();
  side.triangles.reserve(triangleIndices * 2);
  for (std::size_t i = 0; i + 2 < triangleIndices; i += 3) {
    const int a = side.triangles[i], b = side.triangles[i + 1], c = side.triangles[i + 2];
    side.triangles.push_back(a + shift);
    side.triangles.push_back(c + shift);
    side.triangles.push_back(b + shift);
  }
}

// Area-weighted face normals summed per vertex.
void Smooth(SlicedSide& side) {
  std::fill(side.normals.begin(), side.normals.end(), engine::vec3::zero);
  for (std::size_t i = 0; i + 2 < side.triangles.size(); i += 3) {
    const auto a = static_cast<std::size_t>(side.triangles[i]);
    const auto b = static_cast<std::size_t>(side.triangles[i + 1]);
    const auto c = static_cast<std::size_t>(side.triangles[i + 2]);
    const Vector3 face =
        engine::Cross(side.vertices[b] - side.vertices[a], side.vertices[c] - side.vertices[a]);
    side.normals[a] += face;
    side.normals[b] += face;
    side.normals[c] += face;
  }
  for (Vector3& normal : side.normals)
    normal = engine::Normalized(normal);
}

// Midpoint between the first cut point and the first of the points farthest from it, the
// search starting from the origin at distance zero.
Vector3 CapCentre(const std::vector<Vector3>& points) {
  if (points.empty()) return engine::vec3::zero;
  const Vector3& first = points.front();
  Vector3 farthest = engine::vec3::zero;
  float farthestDistance = 0;
  for (const Vector3& point : points) {
    const float distance = engine::Distance(first, point);
    if (distance > farthestDistance) {
      farthest = point;
      farthestDistance = distance;
    }
  }
  return (first + farthest) * 0.5f;
}

}  // namespace

SlicesMetadata::SlicesMetadata(const engine::Plane& plane, std::shared_ptr<const engine::Mesh> mesh,
                               bool isSolid, bool createReverseTriangleWindings, bool shareVertices,
                               bool smoothVertices, VertexSearch search)
    : plane_(plane),
      mesh_(std::move(mesh)),
      isSolid_(isSolid),
      createReverseTriangleWindings_(createReverseTriangleWindings),
      useSharedVertices_(shareVertices),
      smoothVertices_(smoothVertices) {
  if (search == VertexSearch::Indexed)
    ComputeNewMeshes<IndexedSearch>();
  else
    ComputeNewMeshes<LinearScanSearch>();
}

template <typename Search>
void SlicesMetadata::ComputeNewMeshes() {
  if (mesh_ == nullptr) return;
  const std::vector<Vector3>& verts = mesh_->vertices();
  const std::vector<Vector3>& normals = mesh_->normals();
  const std::vector<Vector2>& uvs = mesh_->uv();

  // A corner's normal and uv are those of the first source vertex at its position.
  const typename Search::Source source(verts);
  const auto normalOf = [&](int first) {
    return static_cast<std::size_t>(first) < normals.size()
               ? normals[static_cast<std::size_t>(first)]
               : engine::vec3::zero;
  };
  const auto uvOf = [&](int first) {
    return static_cast<std::size_t>(first) < uvs.size() ? uvs[static_cast<std::size_t>(first)]
                                                        : engine::vec2::zero;
  };
  std::vector<MeshSide> sides(verts.size());
  for (std::size_t i = 0; i < verts.size(); ++i)
    sides[i] = plane_.GetSide(verts[i]) ? MeshSide::Positive : MeshSide::Negative;

  const std::size_t expectedVertices = verts.size() / 2 + 16;
  std::size_t sourceIndices = 0;
  for (int subMesh = 0; subMesh < mesh_->subMeshCount(); ++subMesh)
    sourceIndices += mesh_->GetTriangles(subMesh).size();
  const std::size_t expectedIndices = sourceIndices / 2 + 64;
  SideBuilder<Search> positive(positiveSide_, source, expectedVertices, expectedIndices);
  SideBuilder<Search> negative(negativeSide_, source, expectedVertices, expectedIndices);
  const auto builder = [&](MeshSide which) -> SideBuilder<Search>& {
    return which == MeshSide::Positive ? positive : negative;
  };

  // All sub-meshes together, in order.
  for (int subMesh = 0; subMesh < mesh_->subMeshCount(); ++subMesh) {
    const std::vector<int>& tris = mesh_->GetTriangles(subMesh);
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
      const auto v1 = static_cast<std::size_t>(tris[i]);
      const auto v2 = static_cast<std::size_t>(tris[i + 1]);
      const auto v3 = static_cast<std::size_t>(tris[i + 2]);
      const SourceVertices first{source.first(tris[i]), source.first(tris[i + 1]),
                                 source.first(tris[i + 2])};
      const Corners k{verts[v1], verts[v2], verts[v3]};
      const CornerUvs t{uvOf(first[0]), uvOf(first[1]), uvOf(first[2])};
      const MeshSide s1 = sides[v1], s2 = sides[v2], s3 = sides[v3];

      if (s1 == s2 && s2 == s3) {
        const Corners n{normalOf(first[0]), normalOf(first[1]), normalOf(first[2])};
        builder(s1).Add(k, &n, t, true, first);
        continue;
      }
      SideBuilder<Search>& same = builder(s1);
      SideBuilder<Search>& other =
          builder(s1 == MeshSide::Positive ? MeshSide::Negative : MeshSide::Positive);
      const bool reuse = useSharedVertices_;
      std::pair<Vector3, Vector2> x1, x2;
      if (s1 == s2) {
        x1 = Cut(plane_, k[1], t[1], k[2], t[2]);
        x2 = Cut(plane_, k[2], t[2], k[0], t[0]);
        same.Add({k[0], k[1], x1.first}, nullptr, {t[0], t[1], x1.second}, reuse,
                 {first[0], first[1], -1});
        same.Add({k[0], x1.first, x2.first}, nullptr, {t[0], x1.second, x2.second}, reuse,
                 {first[0], -1, -1});
        other.Add({x1.first, k[2], x2.first}, nullptr, {x1.second, t[2], x2.second}, reuse,
                  {-1, first[2], -1});
      } else if (s1 == s3) {
        x1 = Cut(plane_, k[0], t[0], k[1], t[1]);
        x2 = Cut(plane_, k[1], t[1], k[2], t[2]);
        same.Add({k[0], x1.first, k[2]}, nullptr, {t[0], x1.second, t[2]}, reuse,
                 {first[0], -1, first[2]});
        same.Add({x1.first, x2.first, k[2]}, nullptr, {x1.second, x2.second, t[2]}, reuse,
                 {-1, -1, first[2]});
        other.Add({x1.first, k[1], x2.first}, nullptr, {x1.second, t[1], x2.second}, reuse,
                  {-1, first[1], -1});
      } else {
        x1 = Cut(plane_, k[0], t[0], k[1], t[1]);
        x2 = Cut(plane_, k[0], t[0], k[2], t[2]);
        same.Add({k[0], x1.first, x2.first}, nullptr, {t[0], x1.second, x2.second}, reuse,
                 {first[0], -1, -1});
        other.Add({x1.first, k[1], k[2]}, nullptr, {x1.second, t[1], t[2]}, reuse,
                  {-1, first[1], first[2]});
        other.Add({x1.first, k[2], x2.first}, nullptr, {x1.second, t[2], x2.second}, reuse,
                  {-1, first[2], -1});
      }
      pointsAlongPlane_.push_back(x1.first);
      pointsAlongPlane_.push_back(x2.first);
    }
  }

  if (isSolid_) {
    // The cap's normals face away from each piece.
    const Vector3 centre = CapCentre(pointsAlongPlane_);
    for (std::size_t j = 0; j + 1 < pointsAlongPlane_.size(); j += 2) {
      const Vector3& first = pointsAlongPlane_[j];
      const Vector3& second = pointsAlongPlane_[j + 1];
      const Vector3 normal = engine::Normalized(engine::Cross(second - centre, first - centre));
      if (engine::Dot(normal, plane_.normal) <= 0) {
        positive.AddFront({centre, second, first}, normal);
        negative.AddFront({centre, first, second}, -normal);
      } else {
        positive.AddFront({centre, first, second}, -normal);
        negative.AddFront({centre, second, first}, normal);
      }
    }
    positive.Finish();
    negative.Finish();
  } else if (createReverseTriangleWindings_) {
    AddReverseTriangleWinding(positiveSide_);
    AddReverseTriangleWinding(negativeSide_);
  }
  if (smoothVertices_) {
    Smooth(positiveSide_);
    Smooth(negativeSide_);
  }
}

std::shared_ptr<engine::Mesh> SlicesMetadata::PositiveSideMesh() {
  return Refill(positiveSideMesh_, positiveSide_);
}

std::shared_ptr<engine::Mesh> SlicesMetadata::NegativeSideMesh() {
  return Refill(negativeSideMesh_, negativeSide_);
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
