#pragma once

#include "engine/math/types.h"

namespace engine {

// The size in pixels of what the game draws into: the display's game area when there is a
// display, else the headless size (the 1080 x 1920 reference screen unless set).
class Screen {
 public:
  static int width();
  static int height();
  static Vector2 size() { return {static_cast<float>(width()), static_cast<float>(height())}; }
  static void SetHeadlessSize(int width, int height);

  static constexpr int kReferenceWidth = 1080;
  static constexpr int kReferenceHeight = 1920;
};

}  // namespace engine
