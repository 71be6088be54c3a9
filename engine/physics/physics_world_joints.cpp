/*
 * Keeps Bullet constraints in step with the joints that are registered. Adding or changing a
 * joint, or taking away the constraints of a body, only raises jointsDirty_; BuildJoints later
 * makes whatever constraint is missing, once the bodies it needs have proxies. A joint can thus be
 * registered for a while without a constraint.
 */
#include <algorithm>

#include "engine/core/transform.h"
#include "engine/math/math.h"
#include "engine/physics/body_proxy.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/bullet_parts.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics_world.h"

namespace engine {

using physics_detail::ToBt;

namespace {
// The joint frame in world space: origin at the anchor, x along the main axis, y along the
// secondary axis made perpendicular to it.
btTransform JointFrame(const Transform& transform, const Vector3& anchor, const Vector3& primary,
                       const Vector3& secondary) {
  const Quaternion rotation = transform.rotation();
  Vector3 x = Normalized(rotation * primary);
  // A usable axis has length 1 here, so anything under 0.5 means the primary axis gave no
  // direction.
  if (Magnitude(x) < 0.5f) x = rotation * Vector3(1, 0, 0);
  Vector3 z = Normalized(Cross(x, rotation * secondary));
  // A secondary axis parallel to x gives no cross product, so a world axis stands in: up, or right
  // when x is itself near vertical. For x = (0, 1, 0), z becomes (0, 0, -1) and y (1, 0, 0).
  if (Magnitude(z) < 0.5f)
    z = Normalized(Cross(x, Magnitude(Cross(x, vec3::up)) > 0.1f ? vec3::up : vec3::right));
  const Vector3 y = Cross(z, x);
  // btMatrix3x3 takes its values row by row, which makes x, y and z the columns.
  const btMatrix3x3 basis(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
  return btTransform(basis, ToBt(transform.TransformPoint(anchor)));
}
}  // namespace

void PhysicsWorld::Add(Joint& joint) {
  if (joint.registered_) return;
  joint.registered_ = true;
  joints_.push_back(&joint);
  jointsDirty_ = true;
}

void PhysicsWorld::Remove(Joint& joint) {
  if (!joint.registered_) return;
  // Bullet holds a plain pointer to the constraint, so it must leave the dynamics world before
  // reset destroys it.
  if (joint.constraint_) bullet_->dynamics.removeConstraint(joint.constraint_.get());
  joint.constraint_.reset();
  joint.registered_ = false;
  joints_.erase(std::remove(joints_.begin(), joints_.end(), &joint), joints_.end());
}

void PhysicsWorld::JointChanged(Joint& joint) {
  if (!joint.registered_) return;
  if (joint.constraint_) bullet_->dynamics.removeConstraint(joint.constraint_.get());
  joint.constraint_.reset();
  jointsDirty_ = true;
}

void PhysicsWorld::RemoveJointsOf(BodyProxy& body) {
  for (Joint* joint : joints_) {
    // Compares the bodies the constraint was built with, since connectedBody() may name another by
    // now. The joints stay registered and can be rebuilt.
    if (!joint->constraint_ ||
        (joint->builtWith_[0] != body.rigidbody && joint->builtWith_[1] != body.rigidbody))
      continue;
    bullet_->dynamics.removeConstraint(joint->constraint_.get());
    joint->constraint_.reset();
  }
  jointsDirty_ = true;
}

void PhysicsWorld::BuildJoints() {
  if (!jointsDirty_) return;
  jointsDirty_ = false;
  for (Joint* joint : joints_) {
    if (joint->constraint_) continue;
    Rigidbody* own = joint->GetComponent<Rigidbody>();
    Rigidbody* connected = joint->connectedBody();
    // Waits until its bodies are in the world (a later body joining sets jointsDirty_ again).
    if (own == nullptr || own->proxy_ == nullptr || own == connected) continue;
    // Without a connected body the joint is tied to the world, but only if connectedGiven_ is
    // false.
    if (connected == nullptr ? joint->connectedGiven_ : connected->proxy_ == nullptr) continue;
    const btTransform frame = JointFrame(joint->transform(), joint->anchor(), joint->primaryAxis(),
                                         joint->secondaryAxis());
    btRigidBody& a = *own->proxy_->body;
    btRigidBody& b =
        connected != nullptr ? *connected->proxy_->body : btTypedConstraint::getFixedBody();
    // The same world frame seen from each body, so the joint starts with no error to correct. With
    // an unrotated body at x = 2 and the anchor at x = 5, frameA's origin is at x = 3.
    const btTransform frameA = a.getWorldTransform().inverse() * frame;
    const btTransform frameB =
        connected != nullptr ? b.getWorldTransform().inverse() * frame : frame;
    joint->constraint_ = joint->MakeConstraint(a, b, frameA, frameB);
    joint->builtWith_[0] = own;
    joint->builtWith_[1] = connected;
    // The second argument turns off collision between the two bodies; it stays false for a joint
    // to the world, whose fixed body is shared.
    bullet_->dynamics.addConstraint(joint->constraint_.get(),
                                    !joint->enableCollision() && connected != nullptr);
  }
}

}  // namespace engine
