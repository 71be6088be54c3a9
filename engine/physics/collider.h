#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/math/bounds.h"
#include "engine/physics/physics_material.h"

class btCollisionShape;

namespace engine {

class Rigidbody;
struct ColliderProxy;

// A shape of an object in the physics world. Without a Rigidbody on the object or an ancestor it
// is static (code may still move it); with one, solid colliders form that body's shape and
// triggers follow it. The object's layer decides what it meets; its scale applies to the shape.
class Collider : public Behaviour {
  FG_REFLECTED(Collider, Behaviour)

 public:
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void set_isTrigger(bool isTrigger);
  const std::shared_ptr<PhysicsMaterial>& material() const { return material_; }
  void set_material(std::shared_ptr<PhysicsMaterial> material);

  // The body this collider belongs to while both are in the physics world.
  Rigidbody* attachedRigidbody() const;
  // World-space box around the shape; empty at the object's position when not in a world.
  Bounds bounds() const;
  // The point of the shape nearest to `point` (the point itself when inside).
  Vector3 ClosestPoint(const Vector3& point) const;

  void OnEnable() override;
  void OnDisable() override;

  // The shape in the collider's own frame (origin at the object's position, offset by the
  // collider's centre), with the object's world scale `scale` applied.
  virtual std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale) const = 0;
  // Offset of the shape from the object's origin, in the object's local (unscaled) space.
  virtual Vector3 shapeOffset() const { return Vector3(0); }

 protected:
  Collider() = default;
  // The shape's parameters changed: the physics world rebuilds it before its next use.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;
  friend struct ColliderProxy;

  bool isTrigger_ = false;
  std::shared_ptr<PhysicsMaterial> material_;
  ColliderProxy* proxy_ = nullptr;  // set while registered with the physics world
};

}  // namespace engine
