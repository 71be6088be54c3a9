#pragma once

#include "engine/math/types.h"
#include "engine/reflect/enum_table.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
FG_ENUM(TouchPhase, Began, Moved, Stationary, Ended, Canceled)

// One finger on the screen this frame. Positions are pixels from the bottom-left corner;
// deltaPosition is the move since the previous frame.
struct Touch {
  int fingerId = 0;
  Vector2 position{0.0f, 0.0f};
  Vector2 deltaPosition{0.0f, 0.0f};
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
