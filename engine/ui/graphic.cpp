/*
 * Supplies what drawable interface elements share: a rectangle, a final colour and a pointer test.
 * Awake makes sure the RectTransform exists, and the rectangle queries read it afresh on each
 * call, falling back to an empty Rect without one.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace engine {

FG_DEFINE_TYPE(Graphic) {
  type.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

void Graphic::Awake() {
  if (rectTransform() == nullptr) gameObject().AddComponent<RectTransform>();
}

RectTransform* Graphic::rectTransform() const {
  return GetComponent<RectTransform>();
}

Rect Graphic::screenRect() const {
  const RectTransform* rect = rectTransform();
  return rect != nullptr ? rect->worldRect() : Rect{};
}

Color Graphic::DrawColor() const {
  Color drawn = color * tint_;
  // The groups scale alpha alone: 0.5 under a group alpha of 0.5 draws at 0.25.
  drawn.a *= CanvasGroup::EffectAt(gameObject()).alpha;
  return drawn;
}

bool Graphic::Hit(const Vector2& screenPoint) const {
  return screenRect().Contains(screenPoint);
}

}  // namespace engine
