/*
 * Renders the current frame's mouse, the given keys and the touches as one line of text, read
 * through the same Input statics as game code uses.
 */
#include "input_fixture.h"

#include <fmt/format.h>

namespace engine::test {

std::string InputTest::Snapshot(const std::vector<std::string>& keys) {
  std::string text =
      fmt::format("mouse ({}, {})", Input::mousePosition().x, Input::mousePosition().y);
  for (int button = 0; button < Input::kMouseButtons; ++button) {
    text += fmt::format(" b{}:{}{}{}", button, Input::GetMouseButton(button) ? "H" : "-",
                        Input::GetMouseButtonDown(button) ? "D" : "-",
                        Input::GetMouseButtonUp(button) ? "U" : "-");
  }
  // Only the keys passed in are shown, in the caller's order, so two snapshots compare only if
  // they were given the same list.
  for (const std::string& key : keys) {
    text += fmt::format(" {}:{}{}{}", key, Input::GetKey(key) ? "H" : "-",
                        Input::GetKeyDown(key) ? "D" : "-", Input::GetKeyUp(key) ? "U" : "-");
  }
  for (int i = 0; i < Input::touchCount(); ++i) {
    const Touch touch = Input::GetTouch(i);
    // The index comes before the finger id because the two differ: finger 4 can be touch 1.
    text += fmt::format(" touch[{} #{} ({}, {}) d({}, {}) {}]", i, touch.fingerId, touch.position.x,
                        touch.position.y, touch.deltaPosition.x, touch.deltaPosition.y,
                        EnumName(touch.phase));
  }
  return text;
}

}  // namespace engine::test
