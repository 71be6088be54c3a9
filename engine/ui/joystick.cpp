/*
 * Converts one pointer's position into a direction vector and moves the knob to match. The stored
 * pointer id decides who steers: a press claims it when free, drags and releases with another id
 * are ignored, and Recentre frees it.
 */
#include "engine/ui/joystick.h"

#include <algorithm>
#include <cmath>

#include "engine/math/vector.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/rect_transform.h"

namespace engine {

FG_DEFINE_TYPE(Joystick) {
  type.Field("handleRange", &Joystick::handleRange)
      .Field("deadZone", &Joystick::deadZone)
      .Field("handle", &Joystick::knob);
}

void Joystick::OnPointerDown(const PointerEventData& event) {
  if (pointerId_) return;
  pointerId_ = event.pointerId;
  SteerTowards(event.position);
}

void Joystick::OnDrag(const PointerEventData& event) {
  if (pointerId_ == event.pointerId) SteerTowards(event.position);
}

void Joystick::OnPointerUp(const PointerEventData& event) {
  if (pointerId_ == event.pointerId) Recentre();
}

void Joystick::OnDisable() {
  Recentre();
}

void Joystick::SteerTowards(const Vector2& screenPoint) {
  const RectTransform* base = GetComponent<RectTransform>();
  if (base == nullptr) return;
  const Rect area = base->worldRect();
  const float radius = std::min(area.width, area.height) * 0.5f * handleRange;
  // Written as a negation so that a NaN radius is refused too; the last direction then stays.
  if (!(radius > 0) || !std::isfinite(screenPoint.x) || !std::isfinite(screenPoint.y)) return;
  const Vector2 reach = (screenPoint - area.center()) / radius;
  const float length = Magnitude(reach);
  // On a 200 by 160 base the radius is 80: 40 pixels right reads 0.5, 120 reads 1. Readings past
  // the dead zone are not rescaled.
  if (length < deadZone || length == 0) {
    direction_ = Vector2(0);
  } else {
    direction_ = length > 1 ? reach / length : reach;
  }
  PlaceHandle(radius);
}

void Joystick::Recentre() {
  pointerId_.reset();
  direction_ = Vector2(0);
  if (RectTransform* shown = knob.get()) shown->anchoredPosition = Vector2(0);
}

void Joystick::PlaceHandle(float radiusInPixels) {
  RectTransform* shown = knob.get();
  if (shown == nullptr) return;
  const float pixelsPerUnit = shown->pixelsPerUnit();
  if (pixelsPerUnit > 0) shown->anchoredPosition = direction_ * (radiusInPixels / pixelsPerUnit);
}

}  // namespace engine
