#pragma once

#include "game/triggers/mono_trigger.h"

namespace flockguard {

// Fires every frame while active.
class UpdateMonoTrigger : public MonoTrigger {
  FG_REFLECTED(UpdateMonoTrigger, MonoTrigger)

 public:
  void Update() override { FireAction(); }
};

}  // namespace flockguard
