#pragma once

#include "engine/math/types.h"

namespace engine {

// Down and Up last exactly one frame; Hover is the mouse with its primary button released.
enum class PointerPhase { Down, Held, Up, Hover };

// What the interface needs of one pointer each frame: the mouse (kMousePointerId, its primary
// button) or a finger (its finger id), at screen pixels from the bottom-left corner.
struct PointerSample {
  static constexpr int kMousePointerId = -1;

  int pointerId = kMousePointerId;
  Vector2 position{0.0f, 0.0f};
  PointerPhase phase = PointerPhase::Hover;
};

}  // namespace engine
