/*
 * Ties the named-event listener to the int channel for designers.
 */
#pragma once

#include "game/framework/custom_event_listener.h"

namespace flockguard {

class CustomIntListener : public CustomEventListener<int> {
  FG_REFLECTED(CustomIntListener, engine::Behaviour)
};

}  // namespace flockguard
