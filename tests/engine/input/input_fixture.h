#pragma once

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "tests/support/engine/world_fixture.h"

namespace engine::test {

// A world with an Input; tests post events, step, and read the statics as game code would.
class InputTest : public WorldTest {
 protected:
  void Post(InputEvent event) { input.Post(std::move(event)); }
  void Press(const std::string& key) { Post(InputEvent::Key(InputEventKind::KeyDown, key)); }
  void Release(const std::string& key) { Post(InputEvent::Key(InputEventKind::KeyUp, key)); }
  void Finger(InputEventKind kind, int finger, Vector2 at) {
    Post(InputEvent::Touch(kind, finger, at));
  }
  void Mouse(InputEventKind kind, Vector2 at, int button = 0) {
    Post(InputEvent::Mouse(kind, at, button));
  }

  // Everything game code can read this frame, as text, so two runs compare in one assertion.
  static std::string Snapshot(const std::vector<std::string>& keys);

  Input input{world};
};

}  // namespace engine::test
