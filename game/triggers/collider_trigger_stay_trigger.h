#pragma once

#include "game/triggers/collider_trigger_trigger.h"

namespace flockguard {

// Fires when every physics step a collider is inside its volume, and its conditions hold.
class ColliderTriggerStayTrigger : public ColliderTriggerTrigger {
  FG_REFLECTED(ColliderTriggerStayTrigger, ColliderTriggerTrigger)

 public:
  void OnTriggerStay(engine::Collider& other) override { Process(other); }
};

}  // namespace flockguard
