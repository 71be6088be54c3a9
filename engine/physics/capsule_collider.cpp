/*
 * Builds Bullet capsules along one of three local axes from radius, height and scale. Each setter
 * stores its value and calls ShapeChanged, the numeric ones only after a finite check.
 */
#include "engine/physics/capsule_collider.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/finite_guard.h"
#include "engine/reflect/type_builder.h"

namespace engine {

FG_DEFINE_TYPE(CapsuleCollider) {
  type.Property("center", &CapsuleCollider::center, &CapsuleCollider::set_center)
      .Property("radius", &CapsuleCollider::radius, &CapsuleCollider::set_radius)
      .Property("height", &CapsuleCollider::height, &CapsuleCollider::set_height)
      .Property("direction", &CapsuleCollider::direction, &CapsuleCollider::set_direction);
}

void CapsuleCollider::set_center(const Vector3& center) {
  if (!AcceptFinite(center, "CapsuleCollider.center", *this)) return;
  center_ = center;
  ShapeChanged();
}

void CapsuleCollider::set_radius(float radius) {
  if (!AcceptFinite(radius, "CapsuleCollider.radius", *this)) return;
  radius_ = std::fabs(radius);
  ShapeChanged();
}

void CapsuleCollider::set_height(float height) {
  if (!AcceptFinite(height, "CapsuleCollider.height", *this)) return;
  height_ = std::fabs(height);
  ShapeChanged();
}

void CapsuleCollider::set_direction(CapsuleDirection direction) {
  direction_ = direction;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(const Vector3& scale) const {
  const Vector3 s = glm::abs(scale);
  // The enum's order X, Y, Z serves as the vector index 0, 1, 2, so it must not be rearranged.
  const int axis = static_cast<int>(direction_);
  const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  const float radius = std::max(radius_ * across, 1e-4f);
  // Bullet's height leaves out the round caps, so they are subtracted. Radius 0.5 and height 2
  // along Y at scale (1, 2, 3) give radius 1.5 and a straight part of 4 - 3 = 1. When the caps use
  // up the whole height it is 0, a sphere.
  const float straight = std::max(height_ * s[axis] - 2 * radius, 0.0f);
  switch (direction_) {
    case CapsuleDirection::X:
      return std::make_unique<btCapsuleShapeX>(radius, straight);
    case CapsuleDirection::Z:
      return std::make_unique<btCapsuleShapeZ>(radius, straight);
    case CapsuleDirection::Y:
      break;
  }
  // Bullet's plain capsule lies along Y.
  return std::make_unique<btCapsuleShape>(radius, straight);
}

}  // namespace engine
