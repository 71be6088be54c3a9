#pragma once

#include "engine/math/types.h"
#include "game/obstacles/dynamic_moving_type.h"

namespace flockguard {

// Along a straight line between two offsets from where the body stood when first moved.
class Moving final : public DynamicMovingType, public IInverseValue {
  FG_REFLECTED(Moving, DynamicMovingType)

 public:
  void Update(float normalValue) override;
  float GetValue() const override;

  // Where `value` projects on the line from a to b, as a fraction of it (not clamped).
  static float InverseLerp(const engine::Vector3& a, const engine::Vector3& b,
                           const engine::Vector3& value);

  engine::Vector3 GlobalMin() const { return _startPos + _min; }
  engine::Vector3 GlobalMax() const { return _startPos + _max; }

  engine::Vector3 _min{0, 0, 0};
  engine::Vector3 _max{0, 0, 0};

 protected:
  void OnInit() override;

 private:
  engine::Vector3 _startPos{0, 0, 0};
};

}  // namespace flockguard
