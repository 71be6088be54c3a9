#pragma once

#include <memory>
#include <string>

#include "engine/nav/nav_geometry.h"
#include "engine/nav/nav_mesh_build_options.h"
#include "engine/nav/nav_mesh_hit.h"
#include "engine/nav/nav_mesh_path.h"

namespace engine {

class World;
class DetourMesh;

// The navigation mesh of one World. Made after the World, it is current until destroyed. It
// builds the mesh from the static colliders of the world (see CollectStaticGeometry) each time a
// scene becomes active, and whenever Build is called; static geometry that moves later is not
// followed until the next Build.
class NavigationWorld {
 public:
  using Options = NavMeshBuildOptions;

  explicit NavigationWorld(World& world);
  NavigationWorld(World& world, Options options);
  ~NavigationWorld();
  NavigationWorld(const NavigationWorld&) = delete;
  NavigationWorld& operator=(const NavigationWorld&) = delete;

  static NavigationWorld& Current();
  static bool HasCurrent();

  const Options& options() const { return options_; }
  // Refused, with an error and the options kept, when a value is out of range.
  bool set_options(const Options& options);

  // Replaces the mesh with one built from the world's static geometry now. A failed build logs
  // why and keeps the previous mesh. An empty world gives an empty mesh (true).
  bool Build();
  // The same from given geometry, without looking at the world.
  bool Build(const NavGeometry& geometry);
  int polygonCount() const;
  bool empty() const { return polygonCount() == 0; }

  bool SamplePosition(const Vector3& point, NavMeshHit& hit, float maxDistance) const;
  // False, with no corners, when there is no path (see NavMeshPathStatus).
  bool CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path) const;

 private:
  World& world_;
  Options options_;
  std::unique_ptr<DetourMesh> mesh_;
  int sceneListener_ = 0;
  NavigationWorld* previous_ = nullptr;
};

}  // namespace engine
