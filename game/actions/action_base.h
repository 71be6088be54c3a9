#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace flockguard {

// A designer-wired effect: triggers, callbacks and other actions Fire it. Actions that wrap
// others (delay, cooldown, chance, ...) hold them as references to further ActionBase components.
class ActionBase : public engine::Behaviour {
  FG_REFLECTED(ActionBase, engine::Behaviour)

 public:
  virtual void Fire();

 protected:
  // Fires `action`, or warns with this action's name and object when it is unset or gone.
  void FireInner(const engine::Ref<ActionBase>& action) const;
};

}  // namespace flockguard
