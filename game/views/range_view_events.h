#pragma once

#include "engine/core/callback_list.h"
#include "engine/reflect/type_info.h"

namespace flockguard {

// What designers wire to a RangeView.
struct RangeViewEvents {
  FG_RECORD(RangeViewEvents)

  // After every new pair of values.
  engine::CallbackList onValueChanged;
  // After a new pair whose current value has reached the limit.
  engine::CallbackList onLimitReached;
};

}  // namespace flockguard
