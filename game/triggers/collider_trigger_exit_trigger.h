#pragma once

#include "game/triggers/collider_trigger_trigger.h"

namespace flockguard {

// Fires when a collider leaves its volume, and its conditions hold.
class ColliderTriggerExitTrigger : public ColliderTriggerTrigger {
  FG_REFLECTED(ColliderTriggerExitTrigger, ColliderTriggerTrigger)

 public:
  void OnTriggerExit(engine::Collider& other) override { Process(other); }
};

}  // namespace flockguard
