#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/color.h"

namespace engine {

// Linear fog of the camera on the same object: what lies nearer than `startDistance` keeps its
// colour, what lies beyond `endDistance` takes `color`, in between it blends by distance from
// the eye. A camera without an enabled one draws no fog.
class Fog final : public Behaviour {
  FG_REFLECTED(Fog, Behaviour)

 public:
  Color color{0.7f, 0.75f, 0.8f, 1};
  float startDistance = 10;
  float endDistance = 60;
};

}  // namespace engine
