/*
 * Holds a lock state and fires the designer's matching action at Awake and at each change. Unlock
 * and Lock return early when the state already holds, so repeating a call fires nothing.
 */
#include "game/unlocks/mono_unlock.h"

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(MonoUnlock) {
  type.Field("IsLockedAtStart", &MonoUnlock::IsLockedAtStart)
      .Field("callbacks", &MonoUnlock::callbacks)
      .Method("Unlock", &MonoUnlock::Unlock)
      .Method("Lock", &MonoUnlock::Lock);
}

void MonoUnlock::Awake() {
  isLockedInternal_ = IsLockedAtStart;
  if (IsLocked()) {
    OnLock();
  } else {
    OnUnlock();
  }
}

void MonoUnlock::Unlock() {
  if (!IsLocked()) return;
  // The state changes before the action fires, so with the base IsLocked an action that calls
  // Unlock again stops at the check above.
  isLockedInternal_ = false;
  OnUnlock();
}

void MonoUnlock::Lock() {
  if (IsLocked()) return;
  isLockedInternal_ = true;
  OnLock();
}

void MonoUnlock::OnUnlock() const {
  Fire(callbacks.unlocked, "_unlocked");
}

void MonoUnlock::OnLock() const {
  Fire(callbacks.locked, "_locked");
}

void MonoUnlock::Fire(const engine::Ref<ActionBase>& action, const char* which) const {
  if (ActionBase* target = action.get()) {
    target->Fire();
    return;
  }
  // A missing action costs only a warning; the state has changed all the same.
  engine::Log::Warning("MonoUnlock on '{}' has no {} action", gameObject().name(), which);
}

}  // namespace flockguard
