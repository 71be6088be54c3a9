#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/actions/action_base.h"

namespace flockguard {

// Decides when its `Action` fires; the kinds deriving from it say when. Without an action a trigger
// does nothing.
class MonoTrigger : public engine::Behaviour {
  FG_REFLECTED(MonoTrigger, engine::Behaviour)

 public:
  void FireAction() const;

  engine::Ref<ActionBase> action;

 protected:
  MonoTrigger() = default;
};

}  // namespace flockguard
