#pragma once

#include "engine/core/callback_list.h"
#include "engine/reflect/type_info.h"

namespace flockguard {

// What designers wire to a popup's showing and hiding (Popup::StateEvents).
struct PopupStateEvents {
  FG_RECORD(PopupStateEvents)

  // Raised once the popup has been shown.
  engine::CallbackList opened;
  // Raised once the popup has been hidden, right before it is destroyed.
  engine::CallbackList closed;
};

}  // namespace flockguard
