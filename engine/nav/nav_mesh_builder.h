#pragma once

#include <memory>
#include <string>

#include "engine/nav/detour_mesh.h"
#include "engine/nav/nav_geometry.h"
#include "engine/nav/nav_mesh_build_options.h"

namespace engine {

// Voxelises geometry with Recast and turns the walkable surface into a single-tile Detour mesh.
class NavMeshBuilder {
 public:
  struct Result {
    std::unique_ptr<DetourMesh> mesh;  // null when nothing is walkable or the build failed
    std::string error;                 // empty unless the build failed
  };

  static Result Build(const NavGeometry& geometry, const NavMeshBuildOptions& options);
  // Empty when the options can be built with, else what is wrong.
  static std::string Validate(const NavMeshBuildOptions& options);
};

}  // namespace engine
