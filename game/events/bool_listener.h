#pragma once

#include "engine/core/callback_list.h"
#include "game/events/bool_event.h"
#include "game/events/game_event_listener_base.h"

namespace flockguard {

// Passes a BoolEvent's flag to its callbacks.
class BoolListener : public GameEventListenerBase<bool, BoolEvent, engine::CallbackList> {
  FG_REFLECTED(BoolListener, engine::Behaviour)
};

}  // namespace flockguard
