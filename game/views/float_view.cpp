/*
 * Runs each value through one path: normalize, show, then raise the event. Derived views replace
 * the first two steps, and listeners receive the normalized value, not the one passed in.
 */
#include "game/views/float_view.h"

#include <algorithm>

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(FloatView) {
  type.Field("Events", &FloatView::events)
      .Method("SetValue", &FloatView::SetValue)
      .Method("Clear", &FloatView::Clear);
}

void FloatView::SetValue(float value) {
  const float normalized = NormalizeValue(value);
  InternalSetValue(normalized);
  OnValueChanged(normalized);
}

void FloatView::Clear() {
  // Goes through normalization like any value, so an inverted DirectionalFloatView shows 1 after a
  // clear.
  SetValue(0);
}

void FloatView::OnValueChanged(float value) {
  events.onValueChanged.Invoke(engine::Argument(std::in_place_type<float>, value));
}

float FloatView::NormalizeValue(float value) {
  return std::clamp(value, 0.f, 1.f);
}

}  // namespace flockguard
