/*
 * Gives counter views their shared text fields and formatting.
 */
#include "game/views/counter_view_base.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(CounterViewBase) {
  type.Field("Prefix", &CounterViewBase::prefix)
      .Field("Postfix", &CounterViewBase::postfix)
      .Method("UpdateValue", &CounterViewBase::UpdateValue);
}

std::string CounterViewBase::PrepareValue(int value) const {
  return prefix + std::to_string(value) + postfix;
}

}  // namespace flockguard
