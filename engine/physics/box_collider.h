#pragma once

#include "engine/physics/collider.h"

namespace engine {

// A box of `size` around `center` (both in the object's local space).
class BoxCollider : public Collider {
  FG_REFLECTED(BoxCollider, Collider)

 public:
  BoxCollider() = default;

  Vector3 center() const { return center_; }
  void set_center(const Vector3& center);
  Vector3 size() const { return size_; }
  // Negative sizes count as positive.
  void set_size(const Vector3& size);

  std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale) const override;
  Vector3 shapeOffset() const override { return center_; }

 private:
  Vector3 center_{0, 0, 0};
  Vector3 size_{1, 1, 1};
};

}  // namespace engine
