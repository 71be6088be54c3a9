/*
 * Exposes BoolEvent's flag and its argument-free Invoke to reflection; the cast picks that
 * overload.
 */
#include "game/events/bool_event.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(BoolEvent) {
  type.Field("_value", &BoolEvent::value)
      .Method("Invoke", static_cast<void (BoolEvent::*)()>(&BoolEvent::Invoke));
}

}  // namespace flockguard
