/*
 * Exposes the action to scene data and fires it; a reference that yields null makes firing do
 * nothing.
 */
#include "game/triggers/mono_trigger.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(MonoTrigger) {
  type.Field("Action", &MonoTrigger::action).Method("FireAction", &MonoTrigger::FireAction);
}

void MonoTrigger::FireAction() const {
  if (ActionBase* fired = action.get()) fired->Fire();
}

}  // namespace flockguard
