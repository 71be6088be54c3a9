#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

class btRigidBody;
class btTransform;
class btTypedConstraint;

namespace engine {

class Rigidbody;

// Ties the Rigidbody of its object to `connectedBody` (or to the world when null) at `anchor`.
// It acts while both bodies are in the physics world; a body leaving takes its joints out first.
class Joint : public Behaviour {
  FG_REFLECTED(Joint, Behaviour)

 public:
  ~Joint() override;

  Rigidbody* connectedBody() const { return connectedBody_.get(); }
  void set_connectedBody(Rigidbody* body);
  // In the object's local space (scaled like its children).
  Vector3 anchor() const { return anchor_; }
  void set_anchor(const Vector3& anchor);
  // Whether the two bodies still collide with each other.
  bool enableCollision() const { return enableCollision_; }
  void set_enableCollision(bool enable);

  // True while the joint acts in the physics world.
  bool isActive() const { return constraint_ != nullptr; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  Joint();
  // `frameA` and `frameB` are the joint frame in each body's space: its origin is the anchor,
  // its x axis the joint's main axis. `connected` is Bullet's fixed body for the world.
  virtual std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& own,
                                                            btRigidBody& connected,
                                                            const btTransform& frameA,
                                                            const btTransform& frameB) const = 0;
  // The joint frame's x and y axes in the object's local space.
  virtual Vector3 primaryAxis() const { return Vector3(1, 0, 0); }
  virtual Vector3 secondaryAxis() const { return Vector3(0, 1, 0); }
  // Settings changed: the joint is made again before the next step.
  void Changed();

 private:
  friend class PhysicsWorld;
  Ref<Rigidbody> connectedBodyRef() const { return connectedBody_; }
  void set_connectedBodyRef(Ref<Rigidbody> body) { set_connectedBody(body.get()); }

  Ref<Rigidbody> connectedBody_;
  Vector3 anchor_{0, 0, 0};
  bool enableCollision_ = false;
  bool registered_ = false;
  // A joint given a body that is gone waits for it (or for a new one) instead of holding on to
  // the world.
  bool connectedGiven_ = false;
  std::unique_ptr<btTypedConstraint> constraint_;
  Rigidbody* builtWith_[2] = {nullptr, nullptr};
};

}  // namespace engine
