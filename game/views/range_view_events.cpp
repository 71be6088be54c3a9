/*
 * Registers both callback lists for the reflection system, under names that carry a leading
 * underscore.
 */
#include "game/views/range_view_events.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(RangeViewEvents) {
  type.Field("_onValueChanged", &RangeViewEvents::onValueChanged)
      .Field("_onLimitReached", &RangeViewEvents::onLimitReached);
}

}  // namespace flockguard
