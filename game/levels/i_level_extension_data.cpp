/*
 * Registers the base type of level additions, which has no fields.
 */
#include "game/levels/i_level_extension_data.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(ILevelExtensionData) {}

}  // namespace flockguard
