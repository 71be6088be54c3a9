#pragma once

#include "game/framework/object_config.h"
#include "game/input/control_type.h"

namespace flockguard {

// The control scheme the game is built with.
class InputConfig final : public ObjectConfig<InputConfig> {
  FG_REFLECTED(InputConfig, ObjectConfig<InputConfig>)

 public:
  ControlType type = ControlType::Taps;
  // What one frame of input adds to a provider's value.
  float sensetivity = 1;
};

}  // namespace flockguard
