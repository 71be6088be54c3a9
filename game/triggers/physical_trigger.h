#pragma once

#include <memory>
#include <vector>

#include "engine/physics/collider.h"
#include "game/triggers/mono_trigger.h"
#include "game/triggers/physical_condition.h"

namespace flockguard {

// A trigger of the physics world: it fires for a touching collider when none of its conditions
// fails for it. They are asked in list order, and the first that fails ends the asking; none
// (or an empty entry) never fails.
class PhysicalTrigger : public MonoTrigger {
  FG_REFLECTED(PhysicalTrigger, MonoTrigger)

 public:
  void Process(engine::Collider& collider);

  // Switch the trigger on and off; by default the component itself.
  virtual void Enable() { set_enabled(true); }
  virtual void Disable() { set_enabled(false); }

  std::vector<std::unique_ptr<PhysicalCondition>> conditions;

 protected:
  PhysicalTrigger() = default;
};

}  // namespace flockguard
