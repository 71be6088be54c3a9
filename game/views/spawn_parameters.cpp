/*
 * Registers the spawn settings for the reflection system. SpawnParameters nests a SpawnRanges, so
 * both types are described, each axis as a field of its own.
 */
#include "game/views/spawn_parameters.h"

#include "engine/assets/template.h"
#include "engine/core/transform.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(SpawnRanges) {
  type.Field("x", &SpawnRanges::x).Field("y", &SpawnRanges::y).Field("z", &SpawnRanges::z);
}

FG_DEFINE_TYPE(SpawnParameters) {
  type.Field("textTemplate", &SpawnParameters::textTemplate)
      .Field("spawnPoint", &SpawnParameters::spawnPoint)
      .Field("ranges", &SpawnParameters::ranges);
}

}  // namespace flockguard
