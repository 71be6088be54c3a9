/*
 * Raises a text key on EventManager's channel without argument, so callbacks added for a value or
 * an array are not reached.
 */
#include "game/framework/custom_void_sender.h"

#include "engine/reflect/type_builder.h"
#include "game/framework/event_manager.h"

namespace flockguard {

FG_DEFINE_TYPE(CustomVoidSender) {
  type.Field("_eventName", &CustomVoidSender::eventName).Method("Send", &CustomVoidSender::Send);
}

void CustomVoidSender::Send() {
  EventManager::Invoke(eventName);
}

}  // namespace flockguard
