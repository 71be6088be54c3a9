#pragma once

#include "engine/core/ref.h"
#include "engine/reflect/type_info.h"
#include "game/input/control_type.h"

namespace engine {
class CanvasGroup;
}

namespace flockguard {

// The tutorial's panel for one control scheme.
struct ControlPrompt {
  FG_RECORD(ControlPrompt)

  ControlType type = ControlType::Taps;
  engine::Ref<engine::CanvasGroup> panel;
};

}  // namespace flockguard
