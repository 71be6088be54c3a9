/*
 * Converts points between screen pixels and an element's own units, with the pivot's place on the
 * screen as the common origin. Both directions use pixelsPerUnit, so they undo each other while it
 * is positive.
 */
#include "engine/ui/rect_transform_utility.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

Vector2 PivotOnScreen(const RectTransform& rect) {
  const Rect frame = rect.worldRect();
  return frame.min() + frame.size() * rect.pivot;
}

}  // namespace

std::optional<Vector2> RectTransformUtility::ScreenPointToLocalPointInRectangle(
    const RectTransform& rect, const Vector2& screenPoint) {
  const float units = rect.pixelsPerUnit();
  // Written as a negation so that a NaN scale is refused along with zero and negative ones.
  if (!(units > 0)) return std::nullopt;
  return (screenPoint - PivotOnScreen(rect)) / units;
}

Vector2 RectTransformUtility::LocalPointToScreenPoint(const RectTransform& rect,
                                                      const Vector2& localPoint) {
  return PivotOnScreen(rect) + localPoint * rect.pixelsPerUnit();
}

bool RectTransformUtility::SetPivotScreenPoint(RectTransform& rect, const Vector2& screenPoint) {
  // A canvas root always covers the screen; an element's pivot moves by its parent's scale.
  const float units = rect.pixelsPerUnit();
  if (rect.GetComponent<Canvas>() != nullptr || !(units > 0)) return false;
  // ScreenFrame multiplies anchoredPosition by this same scale, so a gap of 30 pixels at scale 2
  // is closed by adding 15 units.
  rect.anchoredPosition += (screenPoint - PivotOnScreen(rect)) / units;
  return true;
}

}  // namespace engine
