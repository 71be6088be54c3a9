#pragma once

#include <memory>

#include "engine/math/types.h"
#include "engine/nav/nav_mesh_hit.h"
#include "engine/nav/nav_mesh_path.h"

class dtNavMesh;

namespace engine {

// A built Detour navigation mesh and the query object that searches it.
class DetourMesh {
 public:
  // Takes ownership of `mesh`.
  explicit DetourMesh(dtNavMesh* mesh);
  ~DetourMesh();
  DetourMesh(const DetourMesh&) = delete;
  DetourMesh& operator=(const DetourMesh&) = delete;

  int polygonCount() const;

  // The nearest point of the mesh within `maxDistance` of `point`.
  bool SamplePosition(const Vector3& point, float maxDistance, NavMeshHit& hit) const;
  // Ends and their polygons are looked for within `searchExtents` of `from` and `to`.
  void CalculatePath(const Vector3& from, const Vector3& to, const Vector3& searchExtents,
                     NavMeshPath& path) const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace engine
