/*
 * Exposes the event asset and the argument-free Send to reflection; the cast picks that overload.
 */
#include "game/events/void_sender.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(VoidSender) {
  type.Field("_event", &VoidSender::event)
      .Method("Send", static_cast<void (VoidSender::*)()>(&VoidSender::Send));
}

}  // namespace flockguard
