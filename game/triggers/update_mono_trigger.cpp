#include "game/triggers/update_mono_trigger.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

// Registers the per-frame trigger, which adds no reflected fields.
FG_DEFINE_TYPE(UpdateMonoTrigger) {}

}  // namespace flockguard
