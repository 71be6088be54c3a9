#pragma once

#include "engine/reflect/type_info.h"

namespace flockguard {

// How long a designer-set tween of a view runs.
struct TweenParameters {
  FG_RECORD(TweenParameters)
  float duration = 0.2f;
};

}  // namespace flockguard
