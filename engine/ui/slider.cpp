/*
 * Turns pointer positions into a number and shows it as the extent of a fill rectangle. A press or
 * drag becomes a fraction of the width, then passes through set_normalizedValue and set_value,
 * which constrains, stores, moves the fill and notifies. Reflection writes the value through
 * SetValueWithoutNotify, so that path runs no callbacks.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/math/scalar.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/rect_transform.h"

namespace engine {

FG_DEFINE_TYPE(Slider) {
  type.Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("wholeNumbers", &Slider::wholeNumbers)
      .Property("value", &Slider::value, &Slider::SetValueWithoutNotify)
      .Field("fillRect", &Slider::fillRect)
      .Field("onValueChanged", &Slider::onValueChanged)
      .Method("set_value", &Slider::set_value);
}

float Slider::Constrain(float v) const {
  // Sorting the ends lets minValue be the larger one.
  const float lo = std::fmin(minValue, maxValue), hi = std::fmax(minValue, maxValue);
  // NaN and infinities become the lower end.
  v = std::isfinite(v) ? Clamp(v, lo, hi) : lo;
  return wholeNumbers ? std::round(v) : v;
}

void Slider::set_value(float v) {
  const float constrained = Constrain(v);
  // Compares after constraining, so dragging on past an end does not notify again.
  if (constrained == value_) return;
  SetValueWithoutNotify(constrained);
  onValueChanged.Invoke(Argument(value_));
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = Constrain(v);
  UpdateFill();
}

float Slider::normalizedValue() const {
  return InverseLerp(minValue, maxValue, value_);
}

void Slider::set_normalizedValue(float normalized) {
  // With a range of 10 to 20, 0.25 gives 12.5, which wholeNumbers then rounds to 13.
  set_value(LerpUnclamped(minValue, maxValue, Clamp01(normalized)));
}

void Slider::UpdateFill() {
  if (RectTransform* fill = fillRect.get()) fill->anchorMax.x = normalizedValue();
}

void Slider::SetFromPointer(const Vector2& screenPoint) {
  const RectTransform* area = GetComponent<RectTransform>();
  if (area == nullptr) return;
  const Rect r = area->worldRect();
  // An empty rectangle would mean dividing by zero, so the value stays as it is.
  if (r.width <= 0) return;
  set_normalizedValue((screenPoint.x - r.xMin()) / r.width);
}

void Slider::OnPointerDown(const PointerEventData& event) {
  Selectable::OnPointerDown(event);
  if (IsInteractable()) SetFromPointer(event.position);
}

void Slider::OnDrag(const PointerEventData& event) {
  if (IsInteractable()) SetFromPointer(event.position);
}

}  // namespace engine
