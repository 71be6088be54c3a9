/*
 * Exposes the inherited `Value` to reflection under the same name.
 */
#include "game/events/int_variable.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(IntVariable) {
  type.Field("Value", &IntVariable::Value);
}

}  // namespace flockguard
