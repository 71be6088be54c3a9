#pragma once

#include "engine/core/behaviour.h"
#include "game/unlocks/unlockable_callbacks.h"

namespace flockguard {

// A lock switch on a scene object for designers: it fires their locked or unlocked action and
// keeps its state only while the object lives (every load starts from IsLockedAtStart).
class MonoUnlock : public engine::Behaviour {
  FG_REFLECTED(MonoUnlock, engine::Behaviour)

 public:
  void Awake() override;

  virtual void Unlock();
  virtual void Lock();

  bool IsLockedAtStart = false;
  UnlockableCallbacks callbacks;

 protected:
  virtual bool IsLocked() const { return isLockedInternal_; }
  // Fire the action without changing the state.
  void OnUnlock() const;
  void OnLock() const;

 private:
  void Fire(const engine::Ref<ActionBase>& action, const char* which) const;

  bool isLockedInternal_ = false;
};

}  // namespace flockguard
