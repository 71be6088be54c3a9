/*
 * Gives its reward by raising the named event through the event manager, so the effect comes from
 * whoever listens for that name.
 */
#include "game/meta/custom_event_reward.h"

#include "engine/reflect/type_builder.h"
#include "game/framework/event_manager.h"

namespace flockguard {

FG_DEFINE_TYPE(CustomEventReward) {
  type.Field("_eventName", &CustomEventReward::eventName);
}

void CustomEventReward::TakeReward() {
  EventManager::Invoke(eventName);
}

}  // namespace flockguard
