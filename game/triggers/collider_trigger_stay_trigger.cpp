/*
 * Registers the stay trigger for reflection, adding no fields itself.
 */
#include "game/triggers/collider_trigger_stay_trigger.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(ColliderTriggerStayTrigger) {}

}  // namespace flockguard
