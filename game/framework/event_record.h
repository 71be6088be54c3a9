#pragma once

#include <string>

#include "engine/core/callback_list.h"
#include "engine/reflect/type_info.h"

namespace flockguard {

// One event a CompositeCustomVoidListener hears: its text key and what designers wired to it.
struct EventRecord {
  FG_RECORD(EventRecord)

  std::string eventName;
  engine::CallbackList callback;
};

}  // namespace flockguard
