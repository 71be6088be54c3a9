/*
 * Ties the named-event listener to the bool channel for designers.
 */
#pragma once

#include "game/framework/custom_event_listener.h"

namespace flockguard {

class CustomBoolListener : public CustomEventListener<bool> {
  FG_REFLECTED(CustomBoolListener, engine::Behaviour)
};

}  // namespace flockguard
