#pragma once

#include "engine/core/ref.h"
#include "game/triggers/physical_trigger.h"

namespace flockguard {

// A physical trigger on a trigger volume, `_collider`: without one set, the collider of its own
// object, which it makes a trigger volume when it wakes. Enable and Disable switch the volume.
class ColliderTriggerTrigger : public PhysicalTrigger {
  FG_REFLECTED(ColliderTriggerTrigger, PhysicalTrigger)

 public:
  void Awake() override { TriggerCollider(); }
  void Enable() override;
  void Disable() override;

  engine::Collider* TriggerCollider();

 protected:
  ColliderTriggerTrigger() = default;

 private:
  engine::Ref<engine::Collider> collider_;
};

}  // namespace flockguard
