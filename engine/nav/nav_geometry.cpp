/*
 * Collects triangles and solid volumes in flat arrays for the navigation mesh build. AddBox and
 * AddMesh both append vertices through AddVertex and shift their indices by the vertex count found
 * on entry, so shapes can be added in any order. AddBox also projects its corners onto the x-z
 * plane and stores their hull as a solid.
 */
#include "engine/nav/nav_geometry.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

// Twice the signed area of the triangle o, a, b, positive for a left turn: (0, 0), (1, 0), (0, 1)
// gives 1.
float Cross(const Vector2& o, const Vector2& a, const Vector2& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Monotone chain: the hull of `points` in order, without collinear points.
std::vector<Vector2> ConvexHull(std::vector<Vector2> points) {
  std::sort(points.begin(), points.end(), [](const Vector2& a, const Vector2& b) {
    return a.x < b.x || (a.x == b.x && a.y < b.y);
  });
  std::vector<Vector2> hull(2 * points.size());
  std::size_t k = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    // Drops points that make a right turn or lie on the line. Repeated points go too, such as the
    // top and bottom corners of an upright box.
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0)
      --k;
    hull[k++] = points[i];
  }
  // The way back starts beside the last point, which is already in the hull; `lower` protects the
  // first chain from being popped. `points` must not be empty, or size() - 1 would wrap.
  for (std::size_t i = points.size() - 1, lower = k + 1; i > 0; --i) {
    while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0)
      --k;
    hull[k++] = points[i - 1];
  }
  // The return chain ends on the starting point again, so that duplicate is cut.
  hull.resize(k > 1 ? k - 1 : k);
  return hull;
}

}  // namespace

void NavGeometry::Clear() {
  vertices_.clear();
  triangles_.clear();
  solids_.clear();
}

int NavGeometry::AddVertex(const Vector3& vertex) {
  vertices_.insert(vertices_.end(), {vertex.x, vertex.y, vertex.z});
  return vertexCount() - 1;
}

void NavGeometry::AddBox(const Vector3& center, const Quaternion& rotation,
                         const Vector3& halfExtents) {
  // Corner i has bit 0 for +x, bit 1 for +y, bit 2 for +z.
  const int first = vertexCount();
  Solid solid{{}, center.y, center.y};
  std::vector<Vector2> footprint;
  for (int i = 0; i < 8; ++i) {
    const Vector3 sign((i & 1) ? 1 : -1, (i & 2) ? 1 : -1, (i & 4) ? 1 : -1);
    const Vector3 corner = center + rotation * (sign * halfExtents);
    AddVertex(corner);
    footprint.emplace_back(corner.x, corner.z);
    solid.bottom = std::min(solid.bottom, corner.y);
    solid.top = std::max(solid.top, corner.y);
  }
  solid.footprint = ConvexHull(std::move(footprint));
  // A box flattened to a line or point from above encloses no area; it keeps its triangles but
  // records no solid.
  if (solid.footprint.size() >= 3) solids_.push_back(std::move(solid));
  // Each face clockwise seen from outside.
  static constexpr std::array<int, 36> kFaces = {
      2, 6, 7, 2, 7, 3,  // +y
      0, 1, 5, 0, 5, 4,  // -y
      1, 3, 7, 1, 7, 5,  // +x
      0, 4, 6, 0, 6, 2,  // -x
      4, 5, 7, 4, 7, 6,  // +z
      0, 2, 3, 0, 3, 1,  // -z
  };
  for (int corner : kFaces)
    triangles_.push_back(first + corner);
}

void NavGeometry::AddMesh(const std::vector<Vector3>& worldVertices,
                          const std::vector<std::uint32_t>& indices) {
  // Indices count from the mesh's own first vertex. After one box `first` is 8, so index 2 is
  // stored as 10.
  const int first = vertexCount();
  for (const Vector3& vertex : worldVertices)
    AddVertex(vertex);
  // Leaves out an incomplete triple at the end.
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    if (indices[i] >= worldVertices.size() || indices[i + 1] >= worldVertices.size() ||
        indices[i + 2] >= worldVertices.size())
      continue;
    for (std::size_t k = 0; k < 3; ++k)
      triangles_.push_back(first + static_cast<int>(indices[i + k]));
  }
}

}  // namespace engine
