#pragma once

#include "game/events/designer_void_event.h"
#include "game/events/game_event_listener_base.h"
#include "game/events/void_event.h"

namespace flockguard {

// Runs its callbacks when its VoidEvent is raised.
class VoidListener : public GameEventListenerBase<Void, VoidEvent, DesignerVoidEvent> {
  FG_REFLECTED(VoidListener, engine::Behaviour)
};

}  // namespace flockguard
