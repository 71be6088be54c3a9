#pragma once

#include <string>

#include "engine/reflect/enum_table.h"
#include "engine/reflect/type_info.h"

namespace flockguard {

enum class TrackingVariableType {
  Int = 0,
  Float = 1,
};
FG_ENUM(TrackingVariableType, Int, Float)

// The long-term statistics of one tracked variable, stored as it is declared. Only the fields of
// its `type` are in use; the others keep what they held.
struct VariableData {
  FG_RECORD(VariableData)

 public:
  std::string key;
  TrackingVariableType type = TrackingVariableType::Int;
  int maxIntValue = 0;
  int currentIntValue = 0;
  int addIntValue = 0;
  int reducedIntValue = 0;
  float maxFloatValue = 0;
  float currentFloatValue = 0;
  float addFloatValue = 0;
  float reducedFloatValue = 0;
};

}  // namespace flockguard
