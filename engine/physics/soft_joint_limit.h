#pragma once

#include "engine/reflect/type_info.h"

namespace engine {

// A limit of a joint axis, in degrees. `bounciness` (0..1) is how much of the speed the limit
// gives back; `contactDistance` is kept for content but the solver does not use it.
struct SoftJointLimit {
  FG_RECORD(SoftJointLimit)
  float limit = 0;
  float bounciness = 0;
  float contactDistance = 0;
};

}  // namespace engine
