#pragma once

#include "engine/core/ref.h"
#include "engine/reflect/type_info.h"
#include "game/actions/action_base.h"

namespace flockguard {

// The designer's two effects of a lock switch.
struct UnlockableCallbacks {
  FG_RECORD(UnlockableCallbacks)

  engine::Ref<ActionBase> locked;
  engine::Ref<ActionBase> unlocked;
};

}  // namespace flockguard
