/*
 * Records pointer events as pressed and hovered flags and turns them into a tint on the target
 * graphic. The handlers tint at once, and LateUpdate tints again, so a change to `interactable`,
 * the colours or a canvas group shows without a pointer event.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {

FG_DEFINE_TYPE(ColorBlock) {
  type.Field("normalColor", &ColorBlock::normalColor)
      .Field("highlightedColor", &ColorBlock::highlightedColor)
      .Field("pressedColor", &ColorBlock::pressedColor)
      .Field("disabledColor", &ColorBlock::disabledColor);
}

FG_DEFINE_TYPE(Selectable) {
  type.Field("interactable", &Selectable::interactable)
      .Field("colors", &Selectable::colors)
      .Field("targetGraphic", &Selectable::targetGraphic);
}

bool Selectable::IsInteractable() const {
  return interactable && CanvasGroup::EffectAt(gameObject()).interactable;
}

void Selectable::Awake() {
  // A graphic assigned beforehand is kept.
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnDisable() {
  // Both flags are dropped so that the element does not look held or hovered when it is enabled
  // again.
  pressed_ = hovered_ = false;
  ApplyTint();
}

void Selectable::ApplyTint() {
  Graphic* graphic = targetGraphic.get();
  if (graphic == nullptr) return;
  // The order sets the priority: disabled hides pressed, and pressed hides hovered.
  if (!IsInteractable()) {
    graphic->SetTint(colors.disabledColor);
  } else if (pressed_) {
    graphic->SetTint(colors.pressedColor);
  } else if (hovered_) {
    graphic->SetTint(colors.highlightedColor);
  } else {
    graphic->SetTint(colors.normalColor);
  }
}

void Selectable::OnPointerDown(const PointerEventData&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  ApplyTint();
}

void Selectable::OnPointerUp(const PointerEventData&) {
  // Cleared without asking IsInteractable, or an element switched off during a press would stay
  // pressed.
  pressed_ = false;
  ApplyTint();
}

void Selectable::OnPointerEnter(const PointerEventData&) {
  hovered_ = true;
  ApplyTint();
}

void Selectable::OnPointerExit(const PointerEventData&) {
  hovered_ = false;
  ApplyTint();
}

}  // namespace engine
