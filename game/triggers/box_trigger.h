#pragma once

#include "engine/math/math.h"
#include "game/triggers/physical_trigger.h"

namespace flockguard {

// A volume without a collider: every physics step it fires for each collider overlapping a box
// of `_size` centred on its object and turned with it (its own object's colliders aside), as
// long as its conditions hold for that collider.
class BoxTrigger : public PhysicalTrigger {
  FG_REFLECTED(BoxTrigger, PhysicalTrigger)

 public:
  void FixedUpdate() override;

  engine::Vector3 size{1, 1, 1};
};

}  // namespace flockguard
