#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/pair_filter.h"

namespace engine {

// The Bullet objects behind one PhysicsWorld, in the order they must be made and destroyed.
struct BulletParts {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
  PairFilter pairFilter;
};

}  // namespace engine
