#pragma once

#include "engine/core/component.h"
#include "engine/math/types.h"

namespace engine {

// Scales a canvas so that the reference screen maps onto the real one: with
// `matchWidthOrHeight` 0 the widths match, with 1 the heights, in between a blend of the two
// (averaged in log space, so 0.5 splits the difference evenly).
class CanvasScaler final : public Component {
  FG_REFLECTED(CanvasScaler, Component)

 public:
  Vector2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0;

  float ScaleFor(const Vector2& screenSize) const;
};

}  // namespace engine
