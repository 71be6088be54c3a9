#pragma once

#include "engine/core/ref.h"
#include "game/views/directional_float_view.h"

namespace engine {
class Slider;
}

namespace flockguard {

// Shows the value on a slider.
class SliderView final : public DirectionalFloatView {
  FG_REFLECTED(SliderView, DirectionalFloatView)

 protected:
  void InternalSetValue(float value) override;

 private:
  engine::Ref<engine::Slider> slider_;
};

}  // namespace flockguard
