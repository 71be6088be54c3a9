/*
 * Builds Bullet boxes from a local size and the object's scale. Setters refuse values that are not
 * finite, store the rest and then call ShapeChanged. The centre is not part of the shape; it is
 * given through shapeOffset.
 */
#include "engine/physics/box_collider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <algorithm>

#include "engine/physics/bullet_math.h"
#include "engine/physics/finite_guard.h"
#include "engine/reflect/type_builder.h"

namespace engine {

FG_DEFINE_TYPE(BoxCollider) {
  type.Property("center", &BoxCollider::center, &BoxCollider::set_center)
      .Property("size", &BoxCollider::size, &BoxCollider::set_size);
}

void BoxCollider::set_center(const Vector3& center) {
  if (!AcceptFinite(center, "BoxCollider.center", *this)) return;
  center_ = center;
  ShapeChanged();
}

void BoxCollider::set_size(const Vector3& size) {
  if (!AcceptFinite(size, "BoxCollider.size", *this)) return;
  size_ = glm::abs(size);
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(const Vector3& scale) const {
  // Bullet takes half sizes: size 1 at scale 2 gives 1. The lower bound keeps a flat box from
  // having zero thickness. A half size of 0.1 gets a margin of 0.02.
  const Vector3 half = glm::max(size_ * glm::abs(scale) * 0.5f, Vector3(1e-4f));
  auto box = std::make_unique<btBoxShape>(physics_detail::ToBt(half));
  // Bullet keeps its margin inside the box; small boxes need a smaller one.
  box->setMargin(std::min(0.04f, std::min({half.x, half.y, half.z}) * 0.2f));
  return box;
}

}  // namespace engine
