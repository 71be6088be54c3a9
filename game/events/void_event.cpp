/*
 * Exposes the argument-free Invoke to reflection; the cast picks that overload.
 */
#include "game/events/void_event.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(VoidEvent) {
  type.Method("Invoke", static_cast<void (VoidEvent::*)()>(&VoidEvent::Invoke));
}

}  // namespace flockguard
