#pragma once

#include "game/triggers/collider_trigger_trigger.h"

namespace flockguard {

// Fires when a collider comes into its volume, and its conditions hold.
class ColliderTriggerEnterTrigger : public ColliderTriggerTrigger {
  FG_REFLECTED(ColliderTriggerEnterTrigger, ColliderTriggerTrigger)

 public:
  void OnTriggerEnter(engine::Collider& other) override { Process(other); }
};

}  // namespace flockguard
