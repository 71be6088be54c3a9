/*
 * Exposes the inherited `Value` to reflection under the same name.
 */
#include "game/events/float_variable.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(FloatVariable) {
  type.Field("Value", &FloatVariable::Value);
}

}  // namespace flockguard
