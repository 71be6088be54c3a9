/*
 * Adds an optional inversion in front of the base view's clamping.
 */
#include "game/views/directional_float_view.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(DirectionalFloatView) {
  type.Field("_invertDirection", &DirectionalFloatView::invertDirection_)
      .Method("ChangeDirection", &DirectionalFloatView::ChangeDirection);
}

float DirectionalFloatView::NormalizeValue(float value) {
  // Inverted before clamping: 0.25 becomes 0.75, and 1.5 becomes -0.5, which the base clamps to 0.
  return FloatView::NormalizeValue(invertDirection_ ? 1 - value : value);
}

}  // namespace flockguard
