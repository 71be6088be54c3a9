/*
 * Grants the reward by invoking its event, or warns when none is set.
 */
#include "game/meta/void_event_reward.h"

#include <utility>

#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"
#include "game/events/void_event.h"

namespace flockguard {

FG_DEFINE_TYPE(VoidEventReward) {
  type.Field("_event", &VoidEventReward::event);
}

void VoidEventReward::TakeReward() {
  if (event) {
    event->Invoke();
  } else if (!std::exchange(reportedMissingEvent_, true)) {
    // std::exchange returned the old flag while setting it, so later calls on this object skip
    // this.
    engine::Log::Warning("A VoidEventReward has no event; nothing is raised");
  }
}

}  // namespace flockguard
