/*
 * Keeps one mesh for a world and answers position and path queries from it. A scene load or a
 * direct call to Build gathers geometry, runs the builder with the stored options and swaps the
 * result in only on success. Until the first successful build there is no mesh, and queries return
 * false.
 */
#include "engine/nav/navigation_world.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/vector.h"
#include "engine/nav/collect_static_geometry.h"
#include "engine/nav/detour_mesh.h"
#include "engine/nav/nav_mesh_builder.h"

namespace engine {

namespace {
NavigationWorld* gCurrent = nullptr;
}  // namespace

NavigationWorld::NavigationWorld(World& world) : NavigationWorld(world, Options()) {}

NavigationWorld::NavigationWorld(World& world, Options options) : world_(world) {
  // Refused options fall back to the defaults, so the stored ones can always be built with.
  if (!set_options(options)) options_ = Options();
  // Links back to the one current before: make A, then B, and destroying B makes A current again.
  previous_ = gCurrent;
  gCurrent = this;
  sceneListener_ = world_.AddSceneLoadedListener([this](Scene&) { Build(); });
}

NavigationWorld::~NavigationWorld() {
  // The listener captures `this`, so it must be gone before the object is.
  world_.RemoveSceneLoadedListener(sceneListener_);
  if (gCurrent == this) gCurrent = previous_;
}

NavigationWorld& NavigationWorld::Current() {
  if (gCurrent == nullptr) throw std::logic_error("no NavigationWorld exists");
  return *gCurrent;
}

bool NavigationWorld::HasCurrent() {
  return gCurrent != nullptr;
}

bool NavigationWorld::set_options(const Options& options) {
  if (std::string error = NavMeshBuilder::Validate(options); !error.empty()) {
    Log::Error("NavigationWorld: {}; options unchanged", error);
    return false;
  }
  options_ = options;
  return true;
}

bool NavigationWorld::Build() {
  NavGeometry geometry;
  CollectStaticGeometry(world_, options_.includeMeshFilters, geometry);
  return Build(geometry);
}

bool NavigationWorld::Build(const NavGeometry& geometry) {
  NavMeshBuilder::Result built = NavMeshBuilder::Build(geometry, options_);
  if (!built.error.empty()) {
    Log::Error("NavigationWorld: {} ({} triangles); the previous mesh stays", built.error,
               geometry.triangleCount());
    return false;
  }
  // May be null when nothing is walkable, which still replaces the old mesh.
  mesh_ = std::move(built.mesh);
  return true;
}

int NavigationWorld::polygonCount() const {
  return mesh_ ? mesh_->polygonCount() : 0;
}

bool NavigationWorld::SamplePosition(const Vector3& point, NavMeshHit& hit,
                                     float maxDistance) const {
  hit = NavMeshHit{};
  // The negated comparison also turns away a NaN distance.
  if (!mesh_ || !IsFinite(point) || !(maxDistance > 0)) return false;
  // An infinite distance is allowed and becomes a large finite search range.
  return mesh_->SamplePosition(point, std::isfinite(maxDistance) ? maxDistance : 1e6f, hit);
}

bool NavigationWorld::CalculatePath(const Vector3& from, const Vector3& to,
                                    NavMeshPath& path) const {
  // Cleared first so that a failed query cannot leave the caller with old corners.
  path.ClearCorners();
  if (!mesh_ || !IsFinite(from) || !IsFinite(to)) return false;
  mesh_->CalculatePath(from, to, options_.pathSearchExtents, path);
  // A partial path has corners too and so counts as true; the status tells them apart.
  return !path.corners().empty();
}

}  // namespace engine
