/*
 * Answers nearest-point and path queries on a Detour navigation mesh. The constructor binds one
 * query object to the mesh, and both searches run through it with a shared filter. A path is found
 * in stages: the ends are snapped to polygons, a corridor of polygons is searched between them,
 * and the corridor is then pulled tight into corners. Failure at any stage before the corners are
 * written leaves the path cleared.
 */
#include "engine/nav/detour_mesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <array>
#include <glm/geometric.hpp>
#include <stdexcept>

namespace engine {

namespace {

// Size of the query's node pool. A search that uses it up can end in a partial path.
constexpr int kMaxSearchNodes = 4096;
// Limits both the polygons of a corridor and the corners drawn from it.
constexpr int kMaxPathPolygons = 512;

struct MeshDeleter {
  void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
};
struct QueryDeleter {
  void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
};

Vector3 FromFloats(const float* xyz) {
  return Vector3(xyz[0], xyz[1], xyz[2]);
}

}  // namespace

// The query points into the mesh without owning it. Members are destroyed in reverse order, so the
// mesh has to be declared before the query.
struct DetourMesh::Parts {
  std::unique_ptr<dtNavMesh, MeshDeleter> mesh;
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query{dtAllocNavMeshQuery()};
  dtQueryFilter filter;  // every polygon flag included, none excluded
};

DetourMesh::DetourMesh(dtNavMesh* mesh) : parts_(std::make_unique<Parts>()) {
  // Ownership is taken before the throw below, so parts_ frees the mesh when the query cannot be
  // made.
  parts_->mesh.reset(mesh);
  if (!parts_->query || dtStatusFailed(parts_->query->init(mesh, kMaxSearchNodes)))
    throw std::runtime_error("Detour could not make a query for the navigation mesh");
}

DetourMesh::~DetourMesh() = default;

int DetourMesh::polygonCount() const {
  const dtNavMesh& mesh = *parts_->mesh;
  int count = 0;
  for (int i = 0; i < mesh.getMaxTiles(); ++i) {
    const dtMeshTile* tile = mesh.getTile(i);
    // Tile slots that hold no data have a null header.
    if (tile != nullptr && tile->header != nullptr) count += tile->header->polyCount;
  }
  return count;
}

bool DetourMesh::SamplePosition(const Vector3& point, float maxDistance, NavMeshHit& hit) const {
  hit = NavMeshHit{};
  const std::array<float, 3> extents{maxDistance, maxDistance, maxDistance};
  dtPolyRef ref = 0;
  std::array<float, 3> nearest{};
  if (dtStatusFailed(parts_->query->findNearestPoly(&point.x, extents.data(), &parts_->filter, &ref,
                                                    nearest.data())) ||
      ref == 0)
    return false;
  const Vector3 position = FromFloats(nearest.data());
  const float distance = glm::distance(point, position);
  // Detour searches a box, whose corners lie farther away than maxDistance. With maxDistance 1, a
  // point offset by (0.9, 0.9, 0) is inside the box but about 1.27 away.
  if (distance > maxDistance) return false;
  hit = NavMeshHit{position, distance, true};
  return true;
}

void DetourMesh::CalculatePath(const Vector3& from, const Vector3& to, const Vector3& searchExtents,
                               NavMeshPath& path) const {
  path.ClearCorners();
  const dtNavMeshQuery& query = *parts_->query;
  // Zero means no polygon, so a lookup that finds nothing is caught by the test below without
  // checking its status.
  dtPolyRef startRef = 0, endRef = 0;
  std::array<float, 3> start{}, end{};
  query.findNearestPoly(&from.x, &searchExtents.x, &parts_->filter, &startRef, start.data());
  query.findNearestPoly(&to.x, &searchExtents.x, &parts_->filter, &endRef, end.data());
  if (startRef == 0 || endRef == 0) return;

  std::array<dtPolyRef, kMaxPathPolygons> polygons{};
  int polygonCount = 0;
  const dtStatus found = query.findPath(startRef, endRef, start.data(), end.data(), &parts_->filter,
                                        polygons.data(), &polygonCount, kMaxPathPolygons);
  if (dtStatusFailed(found) || polygonCount == 0) return;
  const dtPolyRef last = polygons[static_cast<std::size_t>(polygonCount - 1)];
  // A corridor cut off by the array size is recognised by its last polygon not being endRef, even
  // without the partial flag.
  const bool partial = dtStatusDetail(found, DT_PARTIAL_RESULT) || last != endRef;
  // A partial path stops where its last polygon comes nearest to the target.
  if (partial) query.closestPointOnPoly(last, end.data(), end.data(), nullptr);

  std::array<float, 3 * kMaxPathPolygons> corners{};
  int cornerCount = 0;
  // The corners begin with the start point itself, which NavMeshAgent::Move steps over when it is
  // already there. Corner flags and polygon references are not needed, hence the null arguments.
  if (dtStatusFailed(query.findStraightPath(start.data(), end.data(), polygons.data(), polygonCount,
                                            corners.data(), nullptr, nullptr, &cornerCount,
                                            kMaxPathPolygons)) ||
      cornerCount == 0)
    return;
  for (int i = 0; i < cornerCount; ++i)
    path.corners_.push_back(FromFloats(&corners[static_cast<std::size_t>(3 * i)]));
  path.status_ = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
}

}  // namespace engine
