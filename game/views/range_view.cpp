/*
 * Hands each pair to the subclass to show, then invokes the callbacks, which therefore run after
 * the display step.
 */
#include "game/views/range_view.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(RangeView) {
  type.Field("_events", &RangeView::events_);
}

void RangeView::SetValues(int current, int limit) {
  SetValuesInternal(current, limit);
  events_.onValueChanged.Invoke();
  // Invoked on every call at or past the limit, not just the first.
  if (current >= limit) events_.onLimitReached.Invoke();
}

}  // namespace flockguard
