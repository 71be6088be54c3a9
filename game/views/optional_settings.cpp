/*
 * Registers the colour for the reflection system under the name `color`.
 */
#include "game/views/optional_settings.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(OptionalSettings) {
  type.Field("color", &OptionalSettings::color);
}

}  // namespace flockguard
