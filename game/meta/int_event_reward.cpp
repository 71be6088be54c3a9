/*
 * Gives its reward by invoking the event asset it points at.
 */
#include "game/meta/int_event_reward.h"

#include <utility>

#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"
#include "game/events/int_event.h"

namespace flockguard {

FG_DEFINE_TYPE(IntEventReward) {
  type.Field("_event", &IntEventReward::event);
}

void IntEventReward::TakeReward() {
  if (event) {
    event->Invoke();
  } else if (!std::exchange(reportedMissingEvent_, true)) {
    // std::exchange sets the flag in the same step as it tests it, so a second call without an
    // event stays silent.
    engine::Log::Warning("An IntEventReward has no event; nothing is raised");
  }
}

}  // namespace flockguard
