/*
 * Registers the runner generator, whose only work is the additions swap inherited from
 * LevelGenerator.
 */
#include "game/levels/runner_level_generator.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(RunnerLevelGenerator) {}

}  // namespace flockguard
