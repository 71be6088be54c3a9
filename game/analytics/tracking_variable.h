#pragma once

#include <string>

#include "engine/reflect/type_info.h"
#include "game/analytics/variable_data.h"

namespace flockguard {

// How a configuration asset (a quest, an unlock condition) names a tracked variable.
struct TrackingVariable {
  FG_RECORD(TrackingVariable)

 public:
  std::string key;

  // The variable's data; one never touched is made (at zero), stored and announced. All zero
  // while tracking is off.
  VariableData GetData() const;
};

}  // namespace flockguard
