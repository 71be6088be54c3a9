#pragma once

#include "engine/core/behaviour.h"
#include "engine/physics/force_mode.h"

namespace engine {

struct BodyProxy;

// Puts the object under the physics world's control: dynamic bodies are moved by the solver and
// write their pose to the transform after each step; kinematic ones go where code puts them
// (MovePosition/MoveRotation or the transform) and push dynamic bodies aside. Colliders on the
// object and its children (up to another body) form its shape.
class Rigidbody : public Behaviour {
  FG_REFLECTED(Rigidbody, Behaviour)

 public:
  Rigidbody() = default;
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void set_mass(float mass);  // clamped to at least 1e-7
  float drag() const { return drag_; }
  void set_drag(float drag);
  float angularDrag() const { return angularDrag_; }
  void set_angularDrag(float angularDrag);
  bool useGravity() const { return useGravity_; }
  void set_useGravity(bool useGravity);
  bool isKinematic() const { return isKinematic_; }
  // Switching keeps the body where it is; a body turning dynamic starts at rest.
  void set_isKinematic(bool isKinematic);
  RigidbodyConstraints constraints() const { return constraints_; }
  void set_constraints(RigidbodyConstraints constraints);

  Vector3 velocity() const;
  void set_velocity(const Vector3& velocity);
  Vector3 angularVelocity() const;  // radians per second
  void set_angularVelocity(const Vector3& angularVelocity);

  // The body's pose in the physics world (the transform's until the body is registered).
  Vector3 position() const;
  void set_position(const Vector3& position);
  Quaternion rotation() const;
  void set_rotation(const Quaternion& rotation);
  // Kinematic bodies travel there during the next step (pushing what is in the way); dynamic
  // ones are put there before it, keeping their velocity.
  void MovePosition(const Vector3& position);
  void MoveRotation(const Quaternion& rotation);
  // Drops a MovePosition/MoveRotation that no step has applied yet: the body stays where it is.
  void CancelMove();

  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const Vector3& force, const Vector3& position,
                          ForceMode mode = ForceMode::Force);
  // Pushes the body away from `centre` with `force` × (1 − distance / radius) (radius 0: no
  // falloff and no reach limit); nothing beyond the radius. The push comes from `upwards` below
  // the centre, which lifts what it throws.
  void AddExplosionForce(float force, const Vector3& centre, float radius, float upwards = 0,
                         ForceMode mode = ForceMode::Force);

  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  void PushSettings();
  void ApplyLinear(const Vector3& amount, ForceMode mode, const Vector3* atPosition);
  int constraintBits() const { return static_cast<int>(constraints_); }
  void set_constraintBits(int bits) { set_constraints(static_cast<RigidbodyConstraints>(bits)); }

  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  BodyProxy* proxy_ = nullptr;  // set while registered with the physics world
};

}  // namespace engine
