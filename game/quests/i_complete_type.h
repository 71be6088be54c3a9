#pragma once

#include "engine/reflect/reflected.h"
#include "engine/reflect/type_info.h"
#include "game/analytics/variable_data.h"

namespace flockguard {

// How a quest measures its variable: from the snapshot taken when the quest was handed out
// (`start`) to the variable's data now (`current`).
class ICompleteType : public engine::Reflected {
  FG_REFLECTED(ICompleteType, engine::Reflected)

 public:
  virtual float TargetScore() const = 0;
  virtual float StartValue(const VariableData& start, const VariableData& current) const = 0;
  virtual float Value(const VariableData& start, const VariableData& current) const = 0;
  // 1 or more once the target is reached.
  virtual float Progress(const VariableData& start, const VariableData& current) const = 0;
};

}  // namespace flockguard
