/*
 * Turns a screen size into one canvas scale by blending the width and height ratios.
 */
#include "engine/ui/canvas_scaler.h"

#include <cmath>

#include "engine/math/scalar.h"
#include "engine/reflect/type_builder.h"

namespace engine {

FG_DEFINE_TYPE(CanvasScaler) {
  type.Field("referenceResolution", &CanvasScaler::referenceResolution)
      .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

float CanvasScaler::ScaleFor(const Vector2& screenSize) const {
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  const float byWidth = std::log2(screenSize.x / referenceResolution.x);
  const float byHeight = std::log2(screenSize.y / referenceResolution.y);
  // For reference 1080x1920 and screen 2160x1920 the logs are 1 and 0, so a match of 0.5 gives
  // 2^0.5, about 1.41.
  return std::exp2(LerpUnclamped(byWidth, byHeight, Clamp01(matchWidthOrHeight)));
}

}  // namespace engine
