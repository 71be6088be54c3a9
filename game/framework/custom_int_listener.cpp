/*
 * Exposes the event key and the wired callback, both inherited from CustomEventListener, to
 * reflection.
 */
#include "game/framework/custom_int_listener.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(CustomIntListener) {
  type.Field("_eventName", &CustomIntListener::eventName)
      .Field("_callback", &CustomIntListener::callback);
}

}  // namespace flockguard
