#include "game/analytics/variable_data.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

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

}  // namespace flockguard
