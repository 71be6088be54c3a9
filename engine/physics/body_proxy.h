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
  // Bullet's shape of the body, unless the body is shifted; kept either way, as the inertia is
  // taken from it.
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
  btTransform moveTarget;      // of the object
  bool movedThisStep = false;
  // Where Bullet's frame sits in the object's frame. A body that cannot turn and has one solid
  // collider has its frame at that collider's shape, so Bullet pairs the shape itself instead of
  // a compound of it (where the centre of mass sits does not matter to a body that cannot turn).
  btTransform shift = btTransform::getIdentity();
  btTransform unshift = btTransform::getIdentity();  // the inverse, kept: poses are read often
  bool shifted = false;

  btTransform BulletPoseOf(const btTransform& objectPose) const {
    return shifted ? objectPose * shift : objectPose;
  }
  btTransform ObjectPoseOf(const btTransform& bulletPose) const {
    return shifted ? bulletPose * unshift : bulletPose;
  }
  btTransform ObjectPose() const { return ObjectPoseOf(body->getWorldTransform()); }
};

}  // namespace engine
