#include "game/triggers/condition_base.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

// Registers the component kind of condition, which adds no reflected fields.
FG_DEFINE_TYPE(ConditionBase) {}

}  // namespace flockguard
