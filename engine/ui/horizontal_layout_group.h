#pragma once

#include "engine/core/behaviour.h"

namespace engine {

// Lays the active children of its interface element out in a row, left to right in child
// order, `spacing` canvas units apart, the row centred on the element. Each child keeps its own
// size; the row is redone every frame after the behaviours' updates, so children added or
// removed this frame find their place before it is drawn.
class HorizontalLayoutGroup final : public Behaviour {
  FG_REFLECTED(HorizontalLayoutGroup, Behaviour)

 public:
  void LateUpdate() override { Arrange(); }
  void Arrange();

  float spacing = 0;
};

}  // namespace engine
