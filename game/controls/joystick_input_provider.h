#pragma once

#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "game/controls/input_provider_base.h"

namespace engine {
class Joystick;
}

namespace flockguard {

// The stick's direction while the pointer is down: its readings scaled per axis by
// `_directions`, as a vector of length 1 (or zero when the stick rests). A press that began
// before play started counts too.
class JoystickInputProvider final : public InputProviderBase<engine::Vector2> {
  FG_REFLECTED(JoystickInputProvider, engine::Behaviour)

 public:
  engine::Ref<engine::Joystick> joystick;
  engine::Vector2 directions{1, 1};

 protected:
  void Step() override;
};

}  // namespace flockguard
