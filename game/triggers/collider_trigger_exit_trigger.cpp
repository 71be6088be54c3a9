/*
 * Registers the exit trigger for reflection, adding no fields itself.
 */
#include "game/triggers/collider_trigger_exit_trigger.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(ColliderTriggerExitTrigger) {}

}  // namespace flockguard
