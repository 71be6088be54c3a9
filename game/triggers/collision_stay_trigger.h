#pragma once

#include "engine/physics/collision.h"
#include "game/triggers/physical_trigger.h"

namespace flockguard {

// Fires when every physics step of a solid contact while it is enabled, and its conditions hold for
// the other collider.
class CollisionStayTrigger : public PhysicalTrigger {
  FG_REFLECTED(CollisionStayTrigger, PhysicalTrigger)

 public:
  void OnCollisionStay(const engine::Collision& collision) override;
};

}  // namespace flockguard
