/*
 * Resolves an interface element's anchors, pivot, offset and local scale into a pixel rectangle by
 * recursing up the parents, until a Canvas or an element without a parent RectTransform takes the
 * whole screen as its base. Nothing is cached, so a query walks the chain again and sees the
 * current fields. The scale returned beside the rectangle converts canvas units to pixels for the
 * size and layout helpers.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"

namespace engine {

FG_DEFINE_TYPE(RectTransform) {
  type.Field("anchorMin", &RectTransform::anchorMin)
      .Field("anchorMax", &RectTransform::anchorMax)
      .Field("pivot", &RectTransform::pivot)
      .Field("sizeDelta", &RectTransform::sizeDelta)
      .Field("anchoredPosition", &RectTransform::anchoredPosition);
}

RectTransform* RectTransform::parentRect() const {
  const Transform* parent = transform().parent();
  return parent != nullptr ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

RectTransform::Frame RectTransform::ScreenFrame() const {
  // A canvas covers the screen; its units are reference pixels.
  if (const Canvas* canvas = GetComponent<Canvas>()) {
    const Vector2 screen = Screen::size();
    return {{0, 0, screen.x, screen.y}, canvas->scaleFactor()};
  }
  Frame parent;
  if (const RectTransform* above = parentRect()) {
    parent = above->ScreenFrame();
  } else {
    const Vector2 screen = Screen::size();
    parent = {{0, 0, screen.x, screen.y}, 1.0f};
  }
  const Vector2 origin = parent.rect.min(), span = parent.rect.size();
  // A parent starting at x 100 and 800 pixels wide, with anchors 0.25 and 0.75, gives lo 300 and
  // hi 700.
  const Vector2 lo = origin + span * anchorMin, hi = origin + span * anchorMax;
  const Vector3 localScale = transform().localScale();
  const Vector2 scale2(localScale.x, localScale.y);
  // The anchor span is already in pixels, while sizeDelta is in canvas units and needs the
  // parent's scale: a span of 400 with sizeDelta -20 at scale 2 is 360 pixels.
  const Vector2 size = ((hi - lo) + sizeDelta * parent.scale) * scale2;
  // The pivot is placed from the span before localScale, so scaling leaves it fixed and the
  // element grows around it.
  const Vector2 pivotAt = lo + (hi - lo) * pivot + anchoredPosition * parent.scale;
  const Vector2 corner = pivotAt - size * pivot;
  // Children inherit the scale so that a scaled panel scales its content.
  const float childScale = parent.scale * (scale2.x + scale2.y) * 0.5f;
  return {{corner.x, corner.y, size.x, size.y}, childScale};
}

float RectTransform::pixelsPerUnit() const {
  if (const Canvas* canvas = GetComponent<Canvas>()) return canvas->scaleFactor();
  if (const RectTransform* above = parentRect()) return above->ScreenFrame().scale;
  return 1;
}

Rect RectTransform::rect() const {
  // Screen pixels back to the units this element is laid out in.
  const float units = pixelsPerUnit();
  // A scale of zero would divide by zero, so 1 stands in for it.
  const Vector2 size = ScreenFrame().rect.size() / (units > 0 ? units : 1.0f);
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void RectTransform::SetSizeWithCurrentAnchors(const Vector2& size) {
  const RectTransform* above = parentRect();
  Vector2 parentSize = Screen::size();
  if (above != nullptr) {
    const Frame frame = above->ScreenFrame();
    parentSize = frame.rect.size() / (frame.scale > 0 ? frame.scale : 1);
  }
  // Solves the size formula of ScreenFrame for sizeDelta, at a local scale of 1: a width of 300 in
  // a parent of 800 units with anchors 0.25 and 0.75 gives 300 - 400 = -100.
  sizeDelta = size - parentSize * (anchorMax - anchorMin);
}

}  // namespace engine
