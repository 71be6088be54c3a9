#pragma once

#include "engine/core/ref.h"
#include "engine/math/ray.h"
#include "game/controls/input_provider_base.h"

namespace engine {
class Camera;
}

namespace flockguard {

// The pointer's vertical speed while it is down: how far the view ray through the screen's
// middle column moved up or down since the last frame, 5 units out, clamped to +-`_maxValue`.
class SwipeInputProvider final : public InputProviderBase<float> {
  FG_REFLECTED(SwipeInputProvider, engine::Behaviour)

 public:
  // The main camera when none is set.
  engine::Ref<engine::Camera> camera;
  float maxValue = 30;

 protected:
  void Step() override;

 private:
  engine::Ray startRay_;
};

}  // namespace flockguard
