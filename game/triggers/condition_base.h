#pragma once

#include "engine/core/behaviour.h"
#include "game/triggers/condition.h"

namespace flockguard {

// A condition as a component, for checks that look at the scene themselves.
class ConditionBase : public engine::Behaviour, public ICondition {
  FG_REFLECTED(ConditionBase, engine::Behaviour)

 public:
  virtual bool IsMet() = 0;
};

}  // namespace flockguard
