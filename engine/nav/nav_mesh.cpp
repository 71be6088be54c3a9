/*
 * Forwards queries to the current NavigationWorld, resetting the caller's output first so that
 * nothing from an earlier query remains when there is no world.
 */
#include "engine/nav/nav_mesh.h"

#include "engine/nav/navigation_world.h"

namespace engine {

bool NavMesh::CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path) {
  path.ClearCorners();
  return NavigationWorld::HasCurrent() && NavigationWorld::Current().CalculatePath(from, to, path);
}

bool NavMesh::SamplePosition(const Vector3& point, NavMeshHit& hit, float maxDistance) {
  hit = NavMeshHit{};
  return NavigationWorld::HasCurrent() &&
         NavigationWorld::Current().SamplePosition(point, hit, maxDistance);
}

}  // namespace engine
