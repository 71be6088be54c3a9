/*
 * Turns a touch passed on by a derived trigger into a fired action, unless a condition objects.
 */
#include "game/triggers/physical_trigger.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(PhysicalTrigger) {
  type.Field("_conditions", &PhysicalTrigger::conditions)
      .Method("Enable", &PhysicalTrigger::Enable)
      .Method("Disable", &PhysicalTrigger::Disable);
}

void PhysicalTrigger::Process(engine::Collider& collider) {
  for (const std::unique_ptr<PhysicalCondition>& condition : conditions) {
    // If the second of three conditions fails, the third is not asked and nothing fires.
    if (condition != nullptr && !condition->IsMet(collider)) return;
  }
  FireAction();
}

}  // namespace flockguard
