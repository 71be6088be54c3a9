/*
 * Registers the scene level type with its build index.
 */
#include "game/levels/scene_level_data.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(SceneLevelData) {
  type.Field("BuildIndex", &SceneLevelData::buildIndex);
}

}  // namespace flockguard
