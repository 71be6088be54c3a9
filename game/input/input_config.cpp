/*
 * Binds the control scheme and its input step to their field names.
 */
#include "game/input/input_config.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(InputConfig) {
  type.Field("Type", &InputConfig::type).Field("Sensetivity", &InputConfig::sensetivity);
}

}  // namespace flockguard
