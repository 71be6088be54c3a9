#pragma once

#include "game/quests/i_complete_type.h"

namespace flockguard {

// A best of the variable: reached the target, or with `isAttachedToStartScore` the target above
// the best it had when the quest was handed out.
class MaxScore final : public ICompleteType {
  FG_REFLECTED(MaxScore, ICompleteType)

 public:
  float TargetScore() const override { return targetScore; }
  float StartValue(const VariableData& start, const VariableData&) const override {
    return isAttachedToStartScore ? start.MaxValue() : 0;
  }
  float Value(const VariableData& start, const VariableData& current) const override {
    return current.MaxValue() - StartValue(start, current);
  }
  float Progress(const VariableData& start, const VariableData& current) const override {
    return Value(start, current) / targetScore;
  }

  float targetScore = 0;
  bool isAttachedToStartScore = false;
};

}  // namespace flockguard
