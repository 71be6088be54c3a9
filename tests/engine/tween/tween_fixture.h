#pragma once

#include "engine/core/time.h"
#include "engine/tween/tween_manager.h"
#include "tests/support/engine/math_assertions.h"
#include "tests/support/engine/world_fixture.h"

namespace engine::test {

using testing_support::Near;
using testing_support::SameRotation;

// A world with its tween manager and one object to move.
class TweenTest : public WorldTest {
 protected:
  TweenManager tweens{world};
  GameObject& object = world.CreateGameObject("Mover");
  Transform& transform = object.transform();

  // Whole frames of game time at 60 frames a second.
  void StepSeconds(double seconds) { Step(static_cast<int>(std::lround(seconds * 60))); }
};

}  // namespace engine::test
