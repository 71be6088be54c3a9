#pragma once

#include "engine/physics/collider.h"
#include "engine/reflect/enum_table.h"

namespace engine {

// The local axis a capsule lies along.
enum class CapsuleDirection { X, Y, Z };
FG_ENUM(CapsuleDirection, X, Y, Z)

// A capsule around `center`: `height` from end to end (never less than the diameter), `radius`
// around its axis. The scale along the axis scales the height, the larger of the other two the
// radius.
class CapsuleCollider : public Collider {
  FG_REFLECTED(CapsuleCollider, Collider)

 public:
  CapsuleCollider() = default;

  Vector3 center() const { return center_; }
  void set_center(const Vector3& center);
  float radius() const { return radius_; }
  void set_radius(float radius);
  float height() const { return height_; }
  void set_height(float height);
  CapsuleDirection direction() const { return direction_; }
  void set_direction(CapsuleDirection direction);

  std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale) const override;
  Vector3 shapeOffset() const override { return center_; }

 private:
  Vector3 center_{0, 0, 0};
  float radius_ = 0.5f;
  float height_ = 2;
  CapsuleDirection direction_ = CapsuleDirection::Y;
};

}  // namespace engine
