#pragma once

#include "game/triggers/mono_trigger.h"

namespace flockguard {

// Fires once, before the component's first Update, when every object of its scene is awake.
class StartMonoTrigger : public MonoTrigger {
  FG_REFLECTED(StartMonoTrigger, MonoTrigger)

 public:
  void Start() override { FireAction(); }
};

}  // namespace flockguard
