/*
 * Enters a collider into the current physics world while it is enabled and passes its changes on
 * through the proxy the world keeps of it. Setters store their value first and then reach the
 * world only if there is a proxy. Pose queries sync transforms and then read the proxy's shape and
 * pose. The ColliderProxy methods work out that pose and copy the material's values, with defaults
 * when there is no material.
 */
#include "engine/physics/collider.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/body_proxy.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/collider_proxy.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/shape_tests.h"
#include "engine/reflect/type_builder.h"

namespace engine {

using physics_detail::FromBt;
using physics_detail::ToBt;

FG_DEFINE_TYPE(Collider) {
  type.Property("isTrigger", &Collider::isTrigger, &Collider::set_isTrigger)
      .Property("material", &Collider::material, &Collider::set_material);
}

Collider::~Collider() {
  if (proxy_ != nullptr && PhysicsWorld::HasCurrent()) PhysicsWorld::Current().Remove(*this);
}

void Collider::set_isTrigger(bool isTrigger) {
  if (isTrigger_ == isTrigger) return;
  isTrigger_ = isTrigger;
  // Triggers have an object of their own while a body's solids are children of its compound, so
  // the flag goes the way of a shape change.
  ShapeChanged();
}

void Collider::set_material(std::shared_ptr<PhysicsMaterial> material) {
  material_ = std::move(material);
  if (proxy_ != nullptr) proxy_->ReadMaterial();
}

Rigidbody* Collider::attachedRigidbody() const {
  return proxy_ != nullptr && proxy_->body != nullptr ? proxy_->body->rigidbody : nullptr;
}

Bounds Collider::bounds() const {
  if (proxy_ == nullptr) return Bounds(transform().position(), Vector3(0));
  // Comes before the pose is read: WorldTransform takes it from Bullet's objects, not from the
  // Transform.
  if (PhysicsWorld::HasCurrent()) PhysicsWorld::Current().SyncTransforms();
  btVector3 min, max;
  proxy_->shape->getAabb(proxy_->WorldTransform(), min, max);
  return Bounds::FromMinMax(FromBt(min), FromBt(max));
}

Vector3 Collider::ClosestPoint(const Vector3& point) const {
  if (proxy_ == nullptr) return point;
  if (PhysicsWorld::HasCurrent()) PhysicsWorld::Current().SyncTransforms();
  return FromBt(shape_tests::ClosestPoint(*proxy_->shape, proxy_->WorldTransform(), ToBt(point)));
}

void Collider::OnEnable() {
  if (PhysicsWorld::HasCurrent()) PhysicsWorld::Current().Add(*this);
}

void Collider::OnDisable() {
  if (proxy_ != nullptr && PhysicsWorld::HasCurrent()) PhysicsWorld::Current().Remove(*this);
}

void Collider::ShapeChanged() {
  if (proxy_ != nullptr && PhysicsWorld::HasCurrent()) PhysicsWorld::Current().ShapeChanged(*this);
}

// ---- the world's record of it

btTransform ColliderProxy::WorldTransform() const {
  if (object) return object->getWorldTransform();
  return PoseFrom(body->body->getWorldTransform());
}

void ColliderProxy::SetLocalInBody(const btTransform& local) {
  localInBody = local;
  constexpr btScalar kTolerance = 1e-6f;
  // The offset must be under 1e-6 units, compared squared to spare the root. The sign of w is
  // dropped because q and -q are the same rotation; w is cos(angle / 2), so up to about 0.16
  // degrees passes.
  atBodyOrigin = local.getOrigin().length2() < kTolerance * kTolerance &&
                 std::fabs(local.getRotation().w()) > 1 - kTolerance;
}

btTransform ColliderProxy::ShapeFrameOf(const Collider& collider) {
  const Transform& transform = collider.transform();
  // The frame holds no scale: MakeShape builds that into the shape, while TransformPoint takes the
  // unscaled offset to the world.
  return ToBt(transform.TransformPoint(collider.shapeOffset()), transform.rotation());
}

void ColliderProxy::ReadMaterial() {
  static const PhysicsMaterial kDefault;
  const PhysicsMaterial& material = collider->material() ? *collider->material() : kDefault;
  friction = material.friction;
  bounciness = material.bounciness;
  frictionCombine = material.frictionCombine;
  bounceCombine = material.bounceCombine;
}

GameObject* Collision::gameObject() const {
  Collider* other = collider.get();
  return other != nullptr ? &other->gameObject() : nullptr;
}

}  // namespace engine
