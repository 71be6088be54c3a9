#pragma once

#include <string>

#include "engine/math/types.h"

namespace engine {

enum class InputEventKind {
  MouseDown,  // `button` went down at `position`
  MouseUp,
  MouseMove,
  TouchDown,  // finger `fingerId` touched at `position`
  TouchMove,
  TouchUp,
  TouchCancel,  // the system took the touch away (a call, a gesture)
  KeyDown,      // `key`, a key name such as "space" or "left ctrl"
  KeyUp,
};

// One platform event in engine terms. The window's SDL events, input scripts and tests all reach
// Input through these, so every source behaves the same. Positions are screen pixels from the
// bottom-left corner.
struct InputEvent {
  InputEventKind kind = InputEventKind::MouseMove;
  Vector2 position{0.0f, 0.0f};
  int button = 0;
  int fingerId = 0;
  std::string key;

  static InputEvent Mouse(InputEventKind kind, Vector2 position, int button = 0) {
    return InputEvent{kind, position, button, 0, {}};
  }
  static InputEvent Touch(InputEventKind kind, int fingerId, Vector2 position) {
    return InputEvent{kind, position, 0, fingerId, {}};
  }
  static InputEvent Key(InputEventKind kind, std::string key) {
    return InputEvent{kind, {0.0f, 0.0f}, 0, 0, std::move(key)};
  }
};

}  // namespace engine
