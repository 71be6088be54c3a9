/*
 * Keeps a joint's settings and tells the current physics world when the joint appears, changes or
 * goes. Each setter stores an accepted value first and then calls Changed, which reaches the world
 * only while the joint is registered there; a change made earlier is simply stored.
 */
#include "engine/physics/joint.h"

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include "engine/math/math.h"
#include "engine/physics/finite_guard.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/type_builder.h"

namespace engine {

FG_DEFINE_TYPE(Joint) {
  type.Property("connectedBody", &Joint::connectedBodyRef, &Joint::set_connectedBodyRef)
      .Property("anchor", &Joint::anchor, &Joint::set_anchor)
      .Property("enableCollision", &Joint::enableCollision, &Joint::set_enableCollision);
}

Joint::Joint() = default;

Joint::~Joint() {
  // PhysicsWorld clears registered_ when it is destroyed, so a joint that outlives it makes no
  // call here.
  if (registered_ && PhysicsWorld::HasCurrent()) PhysicsWorld::Current().Remove(*this);
}

void Joint::set_connectedBody(Rigidbody* body) {
  connectedBody_ = body;
  // Tells a joint that was given a body from one tied to the world, which a null reference alone
  // could not do once that body is gone.
  connectedGiven_ = body != nullptr;
  Changed();
}

void Joint::set_anchor(const Vector3& anchor) {
  if (!AcceptFinite(anchor, "Joint.anchor", *this)) return;
  anchor_ = anchor;
  Changed();
}

void Joint::set_enableCollision(bool enable) {
  enableCollision_ = enable;
  Changed();
}

void Joint::OnEnable() {
  if (PhysicsWorld::HasCurrent()) PhysicsWorld::Current().Add(*this);
}

void Joint::OnDisable() {
  if (registered_ && PhysicsWorld::HasCurrent()) PhysicsWorld::Current().Remove(*this);
}

void Joint::Changed() {
  if (registered_ && PhysicsWorld::HasCurrent()) PhysicsWorld::Current().JointChanged(*this);
}

}  // namespace engine
