#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "engine/ui/rect.h"

namespace engine {

class ScreenDrawList;
class RectTransform;

// Base of what an interface draws. Its colour is multiplied by the tint a selectable sets and by
// the alpha of the canvas groups above it. With `raycastTarget` it catches pointers.
class Graphic : public Behaviour {
  FG_REFLECTED(Graphic, Behaviour)

 public:
  Color color{1, 1, 1, 1};
  bool raycastTarget = true;

  // Null only on an object made without one: Awake adds it.
  RectTransform* rectTransform() const;
  Rect screenRect() const;

  // Set by Selectable's colour transition.
  void SetTint(const Color& tint) { tint_ = tint; }
  const Color& tint() const { return tint_; }
  // Colour times tint times the groups' alpha.
  Color DrawColor() const;

  // Appends this graphic's triangles.
  virtual void Populate(ScreenDrawList& list) const = 0;
  // A pointer at `screenPoint` hits this graphic (the rectangle by default).
  virtual bool Hit(const Vector2& screenPoint) const;

  void Awake() override;

 protected:
  Graphic() = default;

 private:
  Color tint_{1, 1, 1, 1};
};

}  // namespace engine
