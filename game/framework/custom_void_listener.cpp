/*
 * Maps the reflected names "_eventName" and "_callback" to members the listener inherits rather
 * than declares.
 */
#include "game/framework/custom_void_listener.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(CustomVoidListener) {
  type.Field("_eventName", &CustomVoidListener::eventName)
      .Field("_callback", &CustomVoidListener::callback);
}

}  // namespace flockguard
