#pragma once

#include "engine/physics/shape_tests.h"

namespace engine {

struct ColliderProxy;

// A collider a ray met, before the hits are sorted.
struct RayCandidate {
  ColliderProxy* proxy;
  shape_tests::RayResult result;
};

}  // namespace engine
