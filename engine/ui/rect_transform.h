#pragma once

#include "engine/core/component.h"
#include "engine/math/types.h"
#include "engine/ui/rect.h"

namespace engine {

// The Transform's companion on interface objects: where the element sits in its parent's
// rectangle. Anchors are fractions of the parent's rectangle; `anchoredPosition` is the pivot's
// offset from the anchors' reference point and `sizeDelta` the size beyond the anchors' span,
// both in canvas units (reference pixels). The object's Transform localScale scales the element
// about its pivot (for punch effects); rotation is not applied.
class RectTransform final : public Component {
  FG_REFLECTED(RectTransform, Component)

 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 sizeDelta{100, 100};
  Vector2 anchoredPosition{0, 0};

  // The rectangle in screen pixels, and how many pixels one canvas unit is here.
  struct Frame {
    Rect rect;
    float scale = 1;
  };
  Frame ScreenFrame() const;
  Rect worldRect() const { return ScreenFrame().rect; }
  // The rectangle relative to the pivot, in canvas units.
  Rect rect() const;
  // Screen pixels per unit of rect(): the canvas's scale on a canvas, else the parent's.
  float pixelsPerUnit() const;

  // Helpers for code that lays elements out.
  void StretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
  }
  void SetSizeWithCurrentAnchors(const Vector2& size);

  // The RectTransform of the parent object, or null.
  RectTransform* parentRect() const;
};

}  // namespace engine
