#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

// What a prediction takes back: each body as it stood at its start.
struct PhysicsWorld::Prediction {
  struct SavedBody {
    Ref<Rigidbody> rigidbody;
    btTransform pose;
    btTransform interpolationPose;
    btVector3 velocity, angularVelocity;
    btVector3 force, torque;
    int activationState = 0;
    btScalar deactivationTime = 0;
    bool moveRequested = false;
    btTransform moveTarget;
    btTransform lastGoodPose;
  };

  std::vector<SavedBody> bodies;
  std::uint64_t step = 0;
};

}  // namespace engine
