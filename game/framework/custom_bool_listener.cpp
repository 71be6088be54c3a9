/*
 * Exposes the event key and the wired callback, both inherited from CustomEventListener, to
 * reflection.
 */
#include "game/framework/custom_bool_listener.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(CustomBoolListener) {
  type.Field("_eventName", &CustomBoolListener::eventName)
      .Field("_callback", &CustomBoolListener::callback);
}

}  // namespace flockguard
