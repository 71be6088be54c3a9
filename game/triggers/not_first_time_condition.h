#pragma once

#include <memory>

#include "game/triggers/physical_condition.h"

namespace flockguard {

// Passes on the verdict of its inner condition `_condition`; without one it is not met.
class NotFirstTimeCondition : public PhysicalCondition {
  FG_REFLECTED(NotFirstTimeCondition, PhysicalCondition)

 public:
  bool IsMet(engine::Collider& collider) override;

  std::unique_ptr<PhysicalCondition> condition;
};

}  // namespace flockguard
