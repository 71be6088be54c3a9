/*
 * Registers the callback list for the reflection system under the name `_onValueChanged`.
 */
#include "game/views/float_view_events.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(FloatViewEvents) {
  type.Field("_onValueChanged", &FloatViewEvents::onValueChanged);
}

}  // namespace flockguard
