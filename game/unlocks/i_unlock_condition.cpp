/*
 * Registers the condition interface for reflection, with no fields of its own.
 */
#include "game/unlocks/i_unlock_condition.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(IUnlockCondition) {}

}  // namespace flockguard
