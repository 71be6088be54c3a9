/*
 * Fixes the listener template's argument to Void, giving reflection a concrete class.
 */
#pragma once

#include "game/framework/custom_event_listener.h"

namespace flockguard {

class CustomVoidListener : public CustomEventListener<Void> {
  FG_REFLECTED(CustomVoidListener, engine::Behaviour)
};

}  // namespace flockguard
