/*
 * Fires the actions of the listed triggers directly, without asking their conditions, and can
 * rebuild that list from the hierarchy.
 */
#include "game/triggers/trigger_group.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(TriggerGroup) {
  type.Field("_triggers", &TriggerGroup::triggers)
      .Method("FireAll", &TriggerGroup::FireAll)
      .Method("Reset", &TriggerGroup::Reset);
}

void TriggerGroup::FireAll() const {
  // A copy: a fired action may reset the group.
  const std::vector<engine::Ref<MonoTrigger>> fired = triggers;
  for (const engine::Ref<MonoTrigger>& trigger : fired) {
    // Looked up at its turn, so a trigger that is gone by then is skipped.
    if (MonoTrigger* live = trigger.get()) live->FireAction();
  }
}

void TriggerGroup::Reset() {
  // Without this, a second call would list each trigger twice.
  triggers.clear();
  for (MonoTrigger* trigger : GetComponentsInChildren<MonoTrigger>(true))
    triggers.emplace_back(trigger);
}

}  // namespace flockguard
