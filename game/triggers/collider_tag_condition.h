#pragma once

#include <string>

#include "game/triggers/physical_condition.h"

namespace flockguard {

// Met when the collider's object carries the tag `_targetTag`.
class ColliderTagCondition : public PhysicalCondition {
  FG_REFLECTED(ColliderTagCondition, PhysicalCondition)

 public:
  bool IsMet(engine::Collider& collider) override;

  std::string targetTag;
};

}  // namespace flockguard
