#pragma once

#include <optional>

#include "engine/math/types.h"

namespace engine {

class RectTransform;

// Conversions between screen pixels and the rectangles of interface elements. Canvases are
// overlays covering the screen, so no camera takes part: an element's world is the screen.
class RectTransformUtility {
 public:
  // `screenPoint` as a point of the element's own rectangle, in its units from its pivot. Empty
  // when the element has no extent on the screen (a zero scale).
  static std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                                   const Vector2& screenPoint);
  // Where a point of the element's own rectangle (its units, from its pivot) is on the screen.
  static Vector2 LocalPointToScreenPoint(const RectTransform& rect, const Vector2& localPoint);
  // Moves the element, through its anchored position, so that its pivot is on `screenPoint`.
  // False, leaving it where it is, for a canvas root or an element without extent.
  static bool SetPivotScreenPoint(RectTransform& rect, const Vector2& screenPoint);
};

}  // namespace engine
