#pragma once

#include "engine/math/color.h"

namespace engine {

// Lighting that belongs to no object: the ambient colour added to every lit surface.
class RenderSettings {
 public:
  static Color ambientLight();
  static void set_ambientLight(const Color& color);
};

}  // namespace engine
