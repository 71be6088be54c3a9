/*
 * Exposes the event asset and its response, both inherited members, to reflection.
 */
#include "game/events/bool_listener.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(BoolListener) {
  type.Field("_gameEvent", &BoolListener::gameEvent)
      .Field("_eventResponse", &BoolListener::eventResponse);
}

}  // namespace flockguard
