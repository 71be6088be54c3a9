#pragma once

#include "engine/math/types.h"

namespace engine {

// Where a point lies on the navigation mesh.
struct NavMeshHit {
  Vector3 position{0, 0, 0};
  float distance = 0;  // from the point asked about
  bool hit = false;
};

}  // namespace engine
