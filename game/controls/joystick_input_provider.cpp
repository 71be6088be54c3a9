#include "game/controls/joystick_input_provider.h"

#include "engine/input/primary_pointer.h"
#include "engine/math/math.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/joystick.h"
#include "game/input/input_config.h"

namespace flockguard {

FG_DEFINE_TYPE(JoystickInputProvider) {
  type.Field("_joystick", &JoystickInputProvider::joystick)
      .Field("_directions", &JoystickInputProvider::directions);
}

void JoystickInputProvider::Step() {
  const engine::PrimaryPointer pointer = engine::PrimaryPointer::Read();
  // A finger already down when play starts (the touch that closed the start popup) steers at
  // once: the press is read as held, not only on the frame it landed.
  if (pointer.down || pointer.held) {
    isPointerDown_ = true;
  } else if (pointer.up) {
    ClearInput();
  }
  if (!isPointerDown_ || !joystick) return;
  const float sensetivity = InputConfig::Instance().sensetivity;
  const engine::Vector2 reading{joystick->Horizontal() * directions.x * sensetivity,
                                joystick->Vertical() * directions.y * sensetivity};
  value_ = engine::Normalized(reading);
}

}  // namespace flockguard
