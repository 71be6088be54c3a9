#pragma once

#include "engine/rx/composite_disposable.h"
#include "game/toolkit/trigger_provider.h"

namespace flockguard {

// Starts at once and completes `delay` seconds of game time later. The first timer to fire
// cancels the others still pending, so overlapping Inits complete once. Needs a TimerScheduler.
class DelayTriggerProvider : public TriggerProvider {
  FG_REFLECTED(DelayTriggerProvider, TriggerProvider)

 public:
  float delay = 0.2f;

  void Init(Callback onStarted, Callback onCompleted) override;

 private:
  // Disposed with the component, so no timer calls back into a destroyed provider.
  engine::CompositeDisposable disposables_;
};

}  // namespace flockguard
