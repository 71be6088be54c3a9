/*
 * Turns a centre, a radius and the object's scale into a Bullet sphere, and calls ShapeChanged
 * after each accepted edit.
 */
#include "engine/physics/sphere_collider.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/finite_guard.h"
#include "engine/reflect/type_builder.h"

namespace engine {

FG_DEFINE_TYPE(SphereCollider) {
  type.Property("center", &SphereCollider::center, &SphereCollider::set_center)
      .Property("radius", &SphereCollider::radius, &SphereCollider::set_radius);
}

void SphereCollider::set_center(const Vector3& center) {
  if (!AcceptFinite(center, "SphereCollider.center", *this)) return;
  center_ = center;
  ShapeChanged();
}

void SphereCollider::set_radius(float radius) {
  if (!AcceptFinite(radius, "SphereCollider.radius", *this)) return;
  radius_ = std::fabs(radius);
  ShapeChanged();
}

// Mirrored scales count by size: radius 0.5 under scale (1,-3,2) gives 1.5. The 1e-4 floor keeps a
// zero radius or scale from producing an empty sphere.
std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(const Vector3& scale) const {
  const Vector3 s = glm::abs(scale);
  return std::make_unique<btSphereShape>(std::max(radius_ * std::max({s.x, s.y, s.z}), 1e-4f));
}

}  // namespace engine
