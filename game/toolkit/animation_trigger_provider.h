#pragma once

#include "game/toolkit/trigger_provider.h"

namespace flockguard {

// Starts at once and completes when an animation event calls OnCompleted. Each callback runs at
// most once per Init, however many events call it.
class AnimationTriggerProvider : public TriggerProvider {
  FG_REFLECTED(AnimationTriggerProvider, TriggerProvider)

 public:
  void Init(Callback onStarted, Callback onCompleted) override;
  void OnStarted();
  void OnCompleted();

 private:
  Callback started_;
  Callback completed_;
};

}  // namespace flockguard
