#pragma once

#include "game/quests/i_complete_type.h"

namespace flockguard {

// So much more of the variable since the quest was handed out: its total of rises, or with
// `isPositiveOrNegative` off its total of falls.
class GetScore final : public ICompleteType {
  FG_REFLECTED(GetScore, ICompleteType)

 public:
  float TargetScore() const override { return targetScore; }
  float StartValue(const VariableData&, const VariableData&) const override { return 0; }
  float Value(const VariableData& start, const VariableData& current) const override;
  float Progress(const VariableData& start, const VariableData& current) const override {
    return Value(start, current) / targetScore;
  }

  bool isPositiveOrNegative = true;
  float targetScore = 0;
};

}  // namespace flockguard
