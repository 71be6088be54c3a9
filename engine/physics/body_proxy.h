#pragma once

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/rigidbody.h"

namespace engine {

struct ColliderProxy;
class Joint;

// What the physics world keeps of a registered rigidbody.
struct BodyProxy {
  static constexpr int kBodyObject = 2;

  Rigidbody* rigidbody = nullptr;
  Ref<Rigidbody> ref;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> body;
  std::vector<ColliderProxy*> solids;    // in the order they joined
  std::vector<ColliderProxy*> triggers;  // follow the body
  bool inWorld = false;
  int layer = 0;  // of the body's object, as Bullet filters it
  std::uint64_t poseVersion = ~std::uint64_t{0};
  btTransform lastGoodPose;
  btVector3 velocityBeforeStep{0, 0, 0};
  bool moveRequested = false;  // MovePosition/MoveRotation waiting for the next step
  btTransform moveTarget;
  bool movedThisStep = false;
};

}  // namespace engine
