#pragma once

#include "engine/core/callback_list.h"
#include "engine/reflect/type_info.h"

namespace flockguard {

// What designers wire to a background's appearing and going (PopupBackground::CallbackEvents):
// fading in and out, removing itself.
struct PopupBackgroundEvents {
  FG_RECORD(PopupBackgroundEvents)

  engine::CallbackList onOpen;
  engine::CallbackList onClose;
};

}  // namespace flockguard
