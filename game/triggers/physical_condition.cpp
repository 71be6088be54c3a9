#include "game/triggers/physical_condition.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

// Registers the base type of collider conditions, without fields of its own.
FG_DEFINE_TYPE(PhysicalCondition) {}

}  // namespace flockguard
