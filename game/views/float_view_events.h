#pragma once

#include "engine/core/callback_list.h"
#include "engine/reflect/type_info.h"

namespace flockguard {

// What designers wire to a FloatView.
struct FloatViewEvents {
  FG_RECORD(FloatViewEvents)

  // Given the value shown, in [0, 1].
  engine::CallbackList onValueChanged;
};

}  // namespace flockguard
