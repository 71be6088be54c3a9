/*
 * Exposes IntEvent's number and its argument-free Invoke to reflection; the cast picks that
 * overload.
 */
#include "game/events/int_event.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(IntEvent) {
  type.Field("_value", &IntEvent::value)
      .Method("Invoke", static_cast<void (IntEvent::*)()>(&IntEvent::Invoke));
}

}  // namespace flockguard
