/*
 * Registers the ISelected interface for reflection, with no fields of its own.
 */
#include "game/unlocks/i_selected.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(ISelected) {}

}  // namespace flockguard
