#pragma once

#include "engine/math/types.h"

namespace flockguard {

// The screen's corners on the ground: the bottom, the top of the lower band (Up) and the top of
// the screen (UpUnscaled).
struct Bound {
  engine::Vector3 leftDownBound{0, 0, 0};
  engine::Vector3 rightDownBound{0, 0, 0};
  engine::Vector3 leftUpBound{0, 0, 0};
  engine::Vector3 rightUpBound{0, 0, 0};
  engine::Vector3 leftUpBoundUnscaled{0, 0, 0};
  engine::Vector3 rightUpBoundUnscaled{0, 0, 0};
};

}  // namespace flockguard
