/*
 * Puts a counter's number between two configurable strings: with Prefix "x" and Postfix "!", 5
 * becomes "x5!".
 */
#include "game/ui/counter_view_base.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(CounterViewBase) {
  type.Field("Prefix", &CounterViewBase::Prefix)
      .Field("Postfix", &CounterViewBase::Postfix)
      .Method("UpdateValue", &CounterViewBase::UpdateValue);
}

std::string CounterViewBase::PrepareValue(int value) const {
  return Prefix + std::to_string(value) + Postfix;
}

}  // namespace flockguard
