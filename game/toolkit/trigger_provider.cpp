/*
 * Registers the abstract trigger type with no reflected fields.
 */
#include "game/toolkit/trigger_provider.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(TriggerProvider) {}

}  // namespace flockguard
