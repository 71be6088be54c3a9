#pragma once

#include "engine/physics/collider.h"

namespace engine {

// A sphere of `radius` around `center`; the largest axis of the object's scale scales it.
class SphereCollider : public Collider {
  FG_REFLECTED(SphereCollider, Collider)

 public:
  SphereCollider() = default;

  Vector3 center() const { return center_; }
  void set_center(const Vector3& center);
  float radius() const { return radius_; }
  // Negative radii count as positive.
  void set_radius(float radius);

  std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale) const override;
  Vector3 shapeOffset() const override { return center_; }

 private:
  Vector3 center_{0, 0, 0};
  float radius_ = 0.5f;
};

}  // namespace engine
