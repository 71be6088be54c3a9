#pragma once

#include "engine/physics/collision.h"
#include "game/triggers/physical_trigger.h"

namespace flockguard {

// Fires when a solid contact ends while it is enabled, and its conditions hold for the other
// collider.
class CollisionExitTrigger : public PhysicalTrigger {
  FG_REFLECTED(CollisionExitTrigger, PhysicalTrigger)

 public:
  void OnCollisionExit(const engine::Collision& collision) override;
};

}  // namespace flockguard
