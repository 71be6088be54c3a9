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
// its `Type` are in use; the others keep what they held.
struct VariableData {
  FG_RECORD(VariableData)

 public:
  std::string Key;
  TrackingVariableType Type = TrackingVariableType::Int;
  int MaxIntValue = 0;
  int CurrentIntValue = 0;
  int AddIntValue = 0;
  int ReducedIntValue = 0;
  float MaxFloatValue = 0;
  float CurrentFloatValue = 0;
  float AddFloatValue = 0;
  float ReducedFloatValue = 0;
};

}  // namespace flockguard
