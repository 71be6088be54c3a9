#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "engine/ui/pointer_event.h"

namespace engine {

class Graphic;

// Tints of a selectable's target graphic per state.
struct ColorBlock {
  FG_RECORD(ColorBlock)
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

// Base of the interactive elements: interactable (and allowed by the canvas groups above),
// tinting its target graphic (the Graphic on its object unless set) as it is hovered and
// pressed.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
  FG_REFLECTED(Selectable, Behaviour)

 public:
  bool interactable = true;
  ColorBlock colors;
  Ref<Graphic> targetGraphic;

  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }
  bool isHighlighted() const { return hovered_; }

  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;
  void OnPointerEnter(const PointerEventData& event) override;
  void OnPointerExit(const PointerEventData& event) override;
  void Awake() override;
  void OnDisable() override;
  void LateUpdate() override { ApplyTint(); }

 protected:
  Selectable() = default;
  void ApplyTint();

 private:
  bool pressed_ = false;
  bool hovered_ = false;
};

}  // namespace engine
