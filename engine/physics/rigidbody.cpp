/*
 * Keeps a body's settings in fields and passes commands to the Bullet body that proxy_ leads to
 * while the physics world has it registered. Float, vector and quaternion input is checked for
 * finiteness before use, and some setters then call PushSettings to tell the world. Velocity,
 * force and sleep calls act on the Bullet body directly and do nothing without a proxy. Poses take
 * two routes: set_position and set_rotation write the transform, while MovePosition and
 * MoveRotation leave a target in the proxy for the next step.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/math/math.h"
#include "engine/physics/body_proxy.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/finite_guard.h"
#include "engine/physics/physics_world.h"
#include "engine/reflect/type_builder.h"

namespace engine {

using physics_detail::FromBt;
using physics_detail::ToBt;

// Properties go through the setters, so values written by reflection meet the same finite checks
// and clamps as values set from code. The constraints enum is exposed as an int.
FG_DEFINE_TYPE(Rigidbody) {
  type.Property("mass", &Rigidbody::mass, &Rigidbody::set_mass)
      .Property("drag", &Rigidbody::drag, &Rigidbody::set_drag)
      .Property("angularDrag", &Rigidbody::angularDrag, &Rigidbody::set_angularDrag)
      .Property("useGravity", &Rigidbody::useGravity, &Rigidbody::set_useGravity)
      .Property("isKinematic", &Rigidbody::isKinematic, &Rigidbody::set_isKinematic)
      .Property("constraints", &Rigidbody::constraintBits, &Rigidbody::set_constraintBits);
}

// OnDisable may already have unregistered the body, and the world may be gone before its bodies,
// so both are checked.
Rigidbody::~Rigidbody() {
  if (proxy_ != nullptr && PhysicsWorld::HasCurrent()) PhysicsWorld::Current().Remove(*this);
}

void Rigidbody::OnEnable() {
  if (PhysicsWorld::HasCurrent()) PhysicsWorld::Current().Add(*this);
}

void Rigidbody::OnDisable() {
  if (proxy_ != nullptr && PhysicsWorld::HasCurrent()) PhysicsWorld::Current().Remove(*this);
}

void Rigidbody::PushSettings() {
  if (proxy_ != nullptr && PhysicsWorld::HasCurrent()) PhysicsWorld::Current().BodyChanged(*this);
}

void Rigidbody::set_mass(float mass) {
  if (!AcceptFinite(mass, "Rigidbody.mass", *this)) return;
  // Bullet treats zero mass as a static body, so zero and negative input become 1e-7 instead.
  mass_ = std::max(mass, 1e-7f);
  PushSettings();
}

void Rigidbody::set_drag(float drag) {
  if (!AcceptFinite(drag, "Rigidbody.drag", *this)) return;
  drag_ = std::max(drag, 0.0f);
}

void Rigidbody::set_angularDrag(float angularDrag) {
  if (!AcceptFinite(angularDrag, "Rigidbody.angularDrag", *this)) return;
  angularDrag_ = std::max(angularDrag, 0.0f);
}

void Rigidbody::set_useGravity(bool useGravity) {
  if (useGravity_ == useGravity) return;
  useGravity_ = useGravity;
  PushSettings();
}

void Rigidbody::set_isKinematic(bool isKinematic) {
  // Setting the current value again must change nothing, or it would drop a pending move and stop
  // a dynamic body.
  if (isKinematic_ == isKinematic) return;
  isKinematic_ = isKinematic;
  if (proxy_ != nullptr) {
    // The body stays where it is: a pending move is dropped, the pose is kept as it stands.
    proxy_->moveRequested = false;
    btRigidBody& body = *proxy_->body;
    // Bullet derives a kinematic body's velocity from the gap between its interpolation and world
    // transforms, so closing the gap keeps the switch from looking like motion.
    body.setInterpolationWorldTransform(body.getWorldTransform());
  }
  PushSettings();
  // Comes after PushSettings so that the body ends up at rest whatever BodyChanged did to it.
  if (proxy_ != nullptr && !isKinematic) {
    proxy_->body->setLinearVelocity(btVector3(0, 0, 0));
    proxy_->body->setAngularVelocity(btVector3(0, 0, 0));
  }
}

void Rigidbody::set_constraints(RigidbodyConstraints constraints) {
  constraints_ = constraints;
  PushSettings();
}

Vector3 Rigidbody::velocity() const {
  return proxy_ != nullptr ? FromBt(proxy_->body->getLinearVelocity()) : Vector3(0);
}

void Rigidbody::set_velocity(const Vector3& velocity) {
  if (!AcceptFinite(velocity, "Rigidbody.velocity", *this) || proxy_ == nullptr) return;
  proxy_->body->setLinearVelocity(ToBt(velocity));
  // A sleeping body is not integrated, so without this the new velocity would have no effect until
  // something else woke it.
  proxy_->body->activate();
}

Vector3 Rigidbody::angularVelocity() const {
  return proxy_ != nullptr ? FromBt(proxy_->body->getAngularVelocity()) : Vector3(0);
}

void Rigidbody::set_angularVelocity(const Vector3& angularVelocity) {
  if (!AcceptFinite(angularVelocity, "Rigidbody.angularVelocity", *this) || proxy_ == nullptr)
    return;
  proxy_->body->setAngularVelocity(ToBt(angularVelocity));
  proxy_->body->activate();
}

namespace {
// Reading the body's pose sees what code did to its transform since the last step.
void Sync() {
  if (PhysicsWorld::HasCurrent()) PhysicsWorld::Current().SyncTransforms();
}
}  // namespace

Vector3 Rigidbody::position() const {
  if (proxy_ == nullptr) return transform().position();
  Sync();
  return FromBt(proxy_->ObjectPose().getOrigin());
}

Quaternion Rigidbody::rotation() const {
  if (proxy_ == nullptr) return transform().rotation();
  Sync();
  return FromBt(proxy_->ObjectPose().getRotation());
}

void Rigidbody::set_position(const Vector3& position) {
  if (!AcceptFinite(position, "Rigidbody.position", *this)) return;
  transform().set_position(position);
}

void Rigidbody::set_rotation(const Quaternion& rotation) {
  if (!AcceptFinite(rotation, "Rigidbody.rotation", *this)) return;
  transform().set_rotation(rotation);
}

void Rigidbody::MovePosition(const Vector3& position) {
  if (!AcceptFinite(position, "Rigidbody.MovePosition", *this)) return;
  if (proxy_ == nullptr) {
    transform().set_position(position);
    return;
  }
  // Only the first pending request starts from the current pose. A later one keeps the target, so
  // MoveRotation followed by MovePosition yields one target with both changes, and MovePosition
  // alone leaves the rotation as it was.
  if (!proxy_->moveRequested) {
    Sync();
    proxy_->moveTarget = proxy_->ObjectPose();
  }
  proxy_->moveTarget.setOrigin(ToBt(position));
  proxy_->moveRequested = true;
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
  if (!AcceptFinite(rotation, "Rigidbody.MoveRotation", *this)) return;
  if (proxy_ == nullptr) {
    transform().set_rotation(rotation);
    return;
  }
  if (!proxy_->moveRequested) {
    Sync();
    proxy_->moveTarget = proxy_->ObjectPose();
  }
  proxy_->moveTarget.setRotation(ToBt(Normalized(rotation)));
  proxy_->moveRequested = true;
}

void Rigidbody::CancelMove() {
  if (proxy_ != nullptr) proxy_->moveRequested = false;
}

// Shared end of the linear force calls. Bullet divides forces and impulses by mass, so the two
// mass-independent modes multiply by mass_ and fall through: an Acceleration of 3 on a mass of 2
// becomes a force of 6, which accelerates the body by 3 again.
void Rigidbody::ApplyLinear(const Vector3& amount, ForceMode mode, const Vector3* atPosition) {
  if (proxy_ == nullptr || isKinematic_) return;
  btRigidBody& body = *proxy_->body;
  btVector3 value = ToBt(amount);
  // Bullet takes the point of attack relative to the centre of mass, in world axes; a zero offset
  // gives no torque.
  const btVector3 offset = atPosition != nullptr
                               ? ToBt(*atPosition) - body.getWorldTransform().getOrigin()
                               : btVector3(0, 0, 0);
  switch (mode) {
    case ForceMode::Acceleration:
      value *= mass_;
      [[fallthrough]];
    case ForceMode::Force:
      body.applyForce(value, offset);
      break;
    case ForceMode::VelocityChange:
      value *= mass_;
      [[fallthrough]];
    case ForceMode::Impulse:
      body.applyImpulse(value, offset);
      break;
  }
  body.activate();
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  if (!AcceptFinite(force, "Rigidbody.AddForce", *this)) return;
  ApplyLinear(force, mode, nullptr);
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
  if (!AcceptFinite(force, "Rigidbody.AddRelativeForce", *this)) return;
  ApplyLinear(rotation() * force, mode, nullptr);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
  if (!AcceptFinite(force, "Rigidbody.AddForceAtPosition", *this) ||
      !AcceptFinite(position, "Rigidbody.AddForceAtPosition", *this))
    return;
  ApplyLinear(force, mode, &position);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  if (!AcceptFinite(torque, "Rigidbody.AddTorque", *this) || proxy_ == nullptr || isKinematic_)
    return;
  btRigidBody& body = *proxy_->body;
  btVector3 value = ToBt(torque);
  // Bullet multiplies torque by the inverse inertia tensor. Multiplying by the inertia first
  // cancels that, so the input is itself the angular acceleration or velocity change.
  const bool massless = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
  // Mass-independent modes act as if the body had unit inertia scaled by its own.
  if (massless) value = body.getInvInertiaTensorWorld().inverse() * value;
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
    body.applyTorque(value);
  } else {
    body.applyTorqueImpulse(value);
  }
  body.activate();
}

void Rigidbody::AddExplosionForce(float force, const Vector3& centre, float radius, float upwards,
                                  ForceMode mode) {
  if (!AcceptFinite(force, "Rigidbody.AddExplosionForce", *this) ||
      !AcceptFinite(centre, "Rigidbody.AddExplosionForce", *this) ||
      !AcceptFinite(radius, "Rigidbody.AddExplosionForce", *this) ||
      !AcceptFinite(upwards, "Rigidbody.AddExplosionForce", *this))
    return;
  const Vector3 at = position();
  const float distance = Distance(at, centre);
  if (radius > 0 && distance > radius) return;
  // With force 10 and radius 4, a body 1 away gets 10 * (1 - 0.25) = 7.5, and one at 4 gets 0. The
  // distance is to the real centre; only the direction uses the centre lowered by upwards.
  const float strength = radius > 0 ? force * (1 - distance / radius) : force;
  Vector3 direction = Normalized(at - (centre - Vector3(0, upwards, 0)));
  // A zero direction would cancel the push, so it is replaced by straight up.
  if (direction == Vector3(0)) direction = vec3::up;
  ApplyLinear(direction * strength, mode, nullptr);
}

bool Rigidbody::IsSleeping() const {
  return proxy_ != nullptr && proxy_->body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
  if (proxy_ == nullptr || isKinematic_) return;
  btRigidBody& body = *proxy_->body;
  // Clearing the velocities keeps the body from resuming its old motion when it wakes.
  body.setLinearVelocity(btVector3(0, 0, 0));
  body.setAngularVelocity(btVector3(0, 0, 0));
  body.setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  // Passing true wakes kinematic bodies too, which the plain activate() calls above skip.
  if (proxy_ != nullptr) proxy_->body->activate(true);
}

}  // namespace engine
