#pragma once

#include "engine/nav/nav_mesh_hit.h"
#include "engine/nav/nav_mesh_path.h"

namespace engine {

// Queries on the current NavigationWorld's mesh. Without a navigation world they find nothing.
class NavMesh {
 public:
  // The straight-path corners from `from` to `to`. A target off the mesh but within the search
  // extents gives a path to the mesh point nearest to it; an unreachable one a partial path;
  // ends too far from any polygon give no corners, PathInvalid and false.
  static bool CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path);
  // The mesh point nearest to `point` within `maxDistance`.
  static bool SamplePosition(const Vector3& point, NavMeshHit& hit, float maxDistance);
};

}  // namespace engine
