/*
 * Raises the event chosen in the `_event` field on EventManager, without argument, each time
 * `Send` is called.
 */
#include "game/framework/main_event_sender.h"

#include "engine/reflect/type_builder.h"
#include "game/framework/event_manager.h"

namespace flockguard {

FG_DEFINE_TYPE(MainEventSender) {
  type.Field("_event", &MainEventSender::event).Method("Send", &MainEventSender::Send);
}

void MainEventSender::Send() {
  EventManager::Invoke(event);
}

}  // namespace flockguard
