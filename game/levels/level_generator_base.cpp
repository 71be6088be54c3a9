/*
 * Registers the abstract generator type, which has no fields.
 */
#include "game/levels/level_generator_base.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(LevelGeneratorBase) {}

}  // namespace flockguard
