#pragma once

#include "engine/math/color.h"
#include "engine/reflect/type_info.h"

namespace flockguard {

// The look a FallingCounter gives each floating text.
struct OptionalSettings {
  FG_RECORD(OptionalSettings)

  engine::Color color{1, 1, 1, 1};
};

}  // namespace flockguard
