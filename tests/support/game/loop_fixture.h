#pragma once

#include <string>

#include "tests/support/game/session_fixture.h"

namespace engine {
class Joystick;
}

namespace flockguard::test {

// A scene of the level loop: no session, only the objects a test gives, with the session
// fixture's store, content folder, world and popup requests. The level manager's and the
// tracker's run state start afresh with each test.
class LoopTest : public SessionTest {
 protected:
  LoopTest();
  ~LoopTest() override;

  // Writes the scene "Arena" of these object entries (comma-separated) as the only scene of the
  // build list and loads it.
  void Scene(const std::string& objects);
  // LevelsConfig with `tutorials` and `mains` template levels, "levels/Tutorial<i>.json" and
  // "levels/Main<i>.json", each a template whose root is named after its level.
  void TemplateLevels(int tutorials, int mains);
  // An on-screen stick in a canvas of its own: the base is 400 x 400 pixels with its centre at
  // screen (540, 360), so its rim lies 200 pixels out. Needs an engine::EventSystem to be read.
  static engine::Joystick& MakeStick();
};

}  // namespace flockguard::test
