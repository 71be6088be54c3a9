#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/color.h"

namespace engine {

// The sky a camera on the same object draws behind everything when its clear flags are
// Skybox: a gradient by the height of the view direction, `horizonColor` level with the eye,
// `topColor` straight up and `bottomColor` straight down. `exponent` above 1 keeps the horizon's
// colour higher up the sky.
class Skybox final : public Behaviour {
  FG_REFLECTED(Skybox, Behaviour)

 public:
  Color topColor{0.25f, 0.45f, 0.8f, 1};
  Color horizonColor{0.75f, 0.85f, 0.95f, 1};
  Color bottomColor{0.35f, 0.35f, 0.38f, 1};
  float exponent = 1;
};

}  // namespace engine
