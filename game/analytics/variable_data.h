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

// Which of a variable's statistics a quest or an unlock condition measures.
enum class TrackingType {
  Max = 0,
  Current = 1,
  Added = 2,
  Reduced = 3,
};
FG_ENUM(TrackingType, Max, Current, Added, Reduced)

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

  // The statistics of either type as floats. A setter writes the float field, or the int field
  // truncated toward zero. A `type` that is neither throws std::out_of_range.
  float MaxValue() const { return Read(&VariableData::maxIntValue, &VariableData::maxFloatValue); }
  float CurrentValue() const {
    return Read(&VariableData::currentIntValue, &VariableData::currentFloatValue);
  }
  float AddValue() const { return Read(&VariableData::addIntValue, &VariableData::addFloatValue); }
  float ReducedValue() const {
    return Read(&VariableData::reducedIntValue, &VariableData::reducedFloatValue);
  }
  void set_MaxValue(float value) {
    Write(&VariableData::maxIntValue, &VariableData::maxFloatValue, value);
  }
  void set_CurrentValue(float value) {
    Write(&VariableData::currentIntValue, &VariableData::currentFloatValue, value);
  }
  void set_AddValue(float value) {
    Write(&VariableData::addIntValue, &VariableData::addFloatValue, value);
  }
  void set_ReducedValue(float value) {
    Write(&VariableData::reducedIntValue, &VariableData::reducedFloatValue, value);
  }

  // Throws std::out_of_range naming "trackingType" for a value that is none of TrackingType's.
  float GetValue(TrackingType trackingType) const;

 private:
  float Read(int VariableData::*intField, float VariableData::*floatField) const;
  void Write(int VariableData::*intField, float VariableData::*floatField, float value);
};

}  // namespace flockguard
