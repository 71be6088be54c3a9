/*
 * Writes one info line naming the action's object per fire, and changes nothing else.
 */
#include "game/actions/debug_action.h"

#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(DebugAction) {}

void DebugAction::Fire() {
  engine::Log::Info("Action is firing on {}", gameObject().name());
}

}  // namespace flockguard
