/*
 * Exposes the event asset and its response, both inherited members, to reflection.
 */
#include "game/events/int_listener.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(IntListener) {
  type.Field("_gameEvent", &IntListener::gameEvent)
      .Field("_eventResponse", &IntListener::eventResponse);
}

}  // namespace flockguard
