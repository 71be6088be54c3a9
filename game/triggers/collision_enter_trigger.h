#pragma once

#include "engine/physics/collision.h"
#include "game/triggers/physical_trigger.h"

namespace flockguard {

// Fires when a solid contact begins while it is enabled, and its conditions hold for the other
// collider.
class CollisionEnterTrigger : public PhysicalTrigger {
  FG_REFLECTED(CollisionEnterTrigger, PhysicalTrigger)

 public:
  void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace flockguard
