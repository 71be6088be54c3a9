#pragma once

#include "engine/math/types.h"

namespace engine {

// The pointer that plays: the first touch when there is one (the mouse acting as a touch
// included), otherwise the mouse's primary button, so that fingers and the mouse act alike.
struct PrimaryPointer {
  bool down = false;
  bool held = false;
  bool up = false;
  Vector2 position{0, 0};
  // The id under which the interface knows this pointer (PointerSample's ids).
  int interfaceId = -1;

  static PrimaryPointer Read();
};

}  // namespace engine
