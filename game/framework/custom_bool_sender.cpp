#include "game/framework/custom_bool_sender.h"

#include "engine/reflect/type_builder.h"
#include "game/framework/event_manager.h"

namespace flockguard {

// A wired method has one name, so designers reach the flag form, wiring the flag as the
// callback's argument (or passing on the argument of the event they wire it to).
FG_DEFINE_TYPE(CustomBoolSender) {
  type.Field("_eventName", &CustomBoolSender::eventName)
      .Method("Send", static_cast<void (CustomBoolSender::*)(bool)>(&CustomBoolSender::Send));
}

void CustomBoolSender::Send(bool flag) {
  EventManager::Invoke<bool>(eventName, flag);
}

}  // namespace flockguard
