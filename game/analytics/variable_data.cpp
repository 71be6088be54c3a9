#include "game/analytics/variable_data.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(VariableData) {
  type.Field("Key", &VariableData::Key)
      .Field("Type", &VariableData::Type)
      .Field("MaxIntValue", &VariableData::MaxIntValue)
      .Field("CurrentIntValue", &VariableData::CurrentIntValue)
      .Field("AddIntValue", &VariableData::AddIntValue)
      .Field("ReducedIntValue", &VariableData::ReducedIntValue)
      .Field("MaxFloatValue", &VariableData::MaxFloatValue)
      .Field("CurrentFloatValue", &VariableData::CurrentFloatValue)
      .Field("AddFloatValue", &VariableData::AddFloatValue)
      .Field("ReducedFloatValue", &VariableData::ReducedFloatValue);
}

}  // namespace flockguard
