/*
 * Registers the enter trigger for reflection, adding no fields itself.
 */
#include "game/triggers/collider_trigger_enter_trigger.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(ColliderTriggerEnterTrigger) {}

}  // namespace flockguard
