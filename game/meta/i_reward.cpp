/*
 * Registers the abstract reward base, which has no fields of its own.
 */
#include "game/meta/i_reward.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(IReward) {}

}  // namespace flockguard
