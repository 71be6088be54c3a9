/*
 * Registers the lifetime whose progress stays at 0, under the name "Infinity".
 */
#include "game/quests/infinity.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(Infinity) {}

}  // namespace flockguard
