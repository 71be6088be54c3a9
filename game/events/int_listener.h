#pragma once

#include "engine/core/callback_list.h"
#include "game/events/game_event_listener_base.h"
#include "game/events/int_event.h"

namespace flockguard {

// Passes an IntEvent's number to its callbacks.
class IntListener : public GameEventListenerBase<int, IntEvent, engine::CallbackList> {
  FG_REFLECTED(IntListener, engine::Behaviour)
};

}  // namespace flockguard
