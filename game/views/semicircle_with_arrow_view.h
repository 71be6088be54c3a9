#pragma once

#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "game/views/directional_float_view.h"

namespace engine {
class Transform;
}

namespace flockguard {

// A needle over a half dial: at 0 it stands `_maximumAngle` degrees to one side of where it was
// made, at 1 as far to the other side.
class SemicircleWithArrowView final : public DirectionalFloatView {
  FG_REFLECTED(SemicircleWithArrowView, DirectionalFloatView)

 public:
  void Awake() override;

 protected:
  void InternalSetValue(float value) override;

 private:
  engine::Ref<engine::Transform> arrow_;
  float maximumAngle_ = 90;
  engine::Vector3 initialAngles_{0, 0, 0};
};

}  // namespace flockguard
