#pragma once

#include "engine/nav/nav_geometry.h"

namespace engine {

class World;

// Appends the solid colliders of the world's active static objects (and, when asked, the meshes of
// their MeshFilters) to `geometry` in world space. Spheres and capsules stand as their bounding
// boxes, convex mesh colliders as the box around their points.
void CollectStaticGeometry(const World& world, bool includeMeshFilters, NavGeometry& geometry);

}  // namespace engine
