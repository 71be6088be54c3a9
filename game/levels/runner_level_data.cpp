/*
 * Registers the runner level type, which adds no fields to LevelDataBase.
 */
#include "game/levels/runner_level_data.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(RunnerLevelData) {}

}  // namespace flockguard
