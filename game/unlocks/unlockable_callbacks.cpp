/*
 * Registers the locked and unlocked actions for reflection, under names with a leading underscore.
 */
#include "game/unlocks/unlockable_callbacks.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(UnlockableCallbacks) {
  type.Field("_locked", &UnlockableCallbacks::locked)
      .Field("_unlocked", &UnlockableCallbacks::unlocked);
}

}  // namespace flockguard
