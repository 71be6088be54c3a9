/*
 * Exposes the event asset and its response, both inherited members, to reflection.
 */
#include "game/events/void_listener.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(VoidListener) {
  type.Field("_gameEvent", &VoidListener::gameEvent)
      .Field("_eventResponse", &VoidListener::eventResponse);
}

}  // namespace flockguard
