/*
 * Gives the int and float statistics of a variable one float interface. GetValue picks the
 * statistic, and its accessor passes a pair of member pointers to Read, where the record's type
 * decides which of the two is used. Write makes the same choice for the setters, converting to int
 * through Truncated.
 */
#include "game/analytics/variable_data.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/reflect/type_builder.h"

namespace flockguard {
namespace {

[[noreturn]] void ThrowOutOfRange(std::string_view parameter, int value) {
  throw std::out_of_range(std::string(parameter) + " is out of range: " + std::to_string(value));
}

// Toward zero, and held to the int range: a cast of a float outside it (or of NaN) is undefined.
int Truncated(float value) {
  // NaN fails both comparisons below, so it has to be caught before the cast.
  if (std::isnan(value)) return 0;
  constexpr float kLimit = 2147483648.0f;  // 2^31, the first float above the int range
  // The largest int, 2147483647, has no exact float and rounds up to 2^31, so the limit itself
  // must already be held.
  if (value >= kLimit) return std::numeric_limits<int>::max();
  // Strictly below, because -2^31 is exact as a float and fits an int. Values in between lose
  // their fraction: -2.7 gives -2.
  if (value < -kLimit) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

}  // namespace

FG_DEFINE_TYPE(VariableData) {
  type.Field("Key", &VariableData::key)
      .Field("Type", &VariableData::type)
      .Field("MaxIntValue", &VariableData::maxIntValue)
      .Field("CurrentIntValue", &VariableData::currentIntValue)
      .Field("AddIntValue", &VariableData::addIntValue)
      .Field("ReducedIntValue", &VariableData::reducedIntValue)
      .Field("MaxFloatValue", &VariableData::maxFloatValue)
      .Field("CurrentFloatValue", &VariableData::currentFloatValue)
      .Field("AddFloatValue", &VariableData::addFloatValue)
      .Field("ReducedFloatValue", &VariableData::reducedFloatValue);
}

float VariableData::GetValue(TrackingType trackingType) const {
  switch (trackingType) {
    case TrackingType::Max:
      return MaxValue();
    case TrackingType::Current:
      return CurrentValue();
    case TrackingType::Added:
      return AddValue();
    case TrackingType::Reduced:
      return ReducedValue();
  }
  // An enum can hold a number without an enumerator; the [[noreturn]] call ends that path, so no
  // return is needed.
  ThrowOutOfRange("trackingType", static_cast<int>(trackingType));
}

float VariableData::Read(int VariableData::*intField, float VariableData::*floatField) const {
  switch (type) {
    case TrackingVariableType::Int:
      return static_cast<float>(this->*intField);
    case TrackingVariableType::Float:
      return this->*floatField;
  }
  ThrowOutOfRange("Type", static_cast<int>(type));
}

void VariableData::Write(int VariableData::*intField, float VariableData::*floatField,
                         float value) {
  switch (type) {
    case TrackingVariableType::Int:
      this->*intField = Truncated(value);
      return;
    case TrackingVariableType::Float:
      this->*floatField = value;
      return;
  }
  ThrowOutOfRange("Type", static_cast<int>(type));
}

}  // namespace flockguard
