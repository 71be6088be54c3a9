#pragma once

#include "engine/math/types.h"

namespace engine {

// The walker a navigation mesh is built for, and the voxel grid the build samples. Defaults fit
// the game's small characters.
struct NavMeshBuildOptions {
  float agentRadius = 0.3f;
  float agentHeight = 1.0f;
  float agentMaxClimb = 0.3f;   // the highest step walked up
  float agentMaxSlope = 45.0f;  // degrees
  float cellSize = 0.15f;       // horizontal voxel size; smaller is finer and slower
  float cellHeight = 0.1f;
  // Meshes of static objects' MeshFilters join the colliders as walkable geometry.
  bool includeMeshFilters = false;
  // How far from a path's start and end a polygon is looked for (half size of a box).
  Vector3 pathSearchExtents{2, 4, 2};
};

}  // namespace engine
