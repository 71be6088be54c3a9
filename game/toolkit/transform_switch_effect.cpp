/*
 * Exposes the effect's start value to reflection under the name InitialValue.
 */
#include "game/toolkit/transform_switch_effect.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(TransformSwitchEffect) {
  type.Field("InitialValue", &TransformSwitchEffect::initialValue);
}

}  // namespace flockguard
