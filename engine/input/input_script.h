#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/types.h"

namespace engine {

// A point of the screen in a script: pixels from the bottom-left, or viewport units (0..1)
// turned into pixels with the screen size when the step runs.
struct ScriptPoint {
  bool viewport = false;
  Vector2 value{0.0f, 0.0f};
};

struct InputScriptStep {
  static constexpr int kMaxFinger = 1000;

  enum class Action {
    TouchDown,
    TouchMove,
    TouchUp,
    TouchCancel,
    MouseDown,
    MouseMove,
    MouseUp,
    Drag,
    Click,
    Press,
    Release,
    Background,
    Foreground
  };

  // When: exactly one of them. Frames count from 0, the first frame the player runs; time is
  // unscaled seconds since that frame began.
  std::optional<int> frame;
  std::optional<double> time;
  Action action = Action::TouchDown;
  int finger = 0;
  int button = 0;
  std::optional<ScriptPoint> at;  // absent on an up or cancel: where the finger or mouse last was
  ScriptPoint from, to;           // drag
  int frames = 1;                 // drag
  std::string name;               // the key pressed or released, or the object clicked
  std::string jsonPath;           // for messages while it runs
};

// Input recorded as data, played by InputScriptPlayer through the same entry point as the
// window's events. The document:
//
//   { "steps": [
//       { "frame": 0, "touch": "down", "finger": 0, "at": { "screen": [540, 960] } },
//       { "frame": 2, "touch": "move", "at": { "viewport": [0.5, 0.6] } },
//       { "frame": 3, "touch": "up" },
//       { "frame": 4, "touch": "down", "finger": 1, "at": { "screen": [540, 960] } },
//       { "frame": 5, "touch": "cancel", "finger": 1 },
//       { "time": 1.5, "drag": { "from": { "viewport": [0.2, 0.5] },
//                                "to": { "viewport": [0.8, 0.5] }, "frames": 10 } },
//       { "frame": 90, "mouse": "down", "button": 0, "at": { "screen": [10, 10] } },
//       { "frame": 91, "mouse": "up" },
//       { "frame": 120, "click": "Play Button" },
//       { "frame": 130, "press": "space" },
//       { "frame": 131, "release": "space" },
//       { "frame": 200, "app": "background" },
//       { "frame": 260, "app": "foreground" } ] }
//
// Each step has "frame" or "time" and one action: "touch" (down, move, up, or cancel as when the
// system takes a touch away), "mouse" (down, move, up; "button" 0..2, default 0), "drag" (down
// at "from", one move a frame for "frames" frames ending at "to", up at "to" the frame after),
// "click" (a touch down and, the next frame, up at the centre of the interface element of that
// object name), "press" and "release" (a key name), "app" (the application sent to the
// "background", as a phone's home button does, or back to the "foreground"). "finger" (default 0)
// picks the finger of touch, drag and click steps.
class InputScript {
 public:
  struct LoadResult;

  // `sourceName` names the text in messages (a file name).
  static LoadResult Parse(std::string_view text, std::string_view sourceName);
  static LoadResult LoadFile(const std::filesystem::path& file);

  InputScript() = default;
  InputScript(std::string sourceName, std::vector<InputScriptStep> steps);

  // The document Parse reads back into the same steps, one step a line.
  std::string ToText() const;

  const std::string& sourceName() const { return sourceName_; }
  const std::vector<InputScriptStep>& steps() const { return steps_; }

 private:
  std::string sourceName_;
  std::vector<InputScriptStep> steps_;
};

// The script, or every problem found, each naming the source and the JSON path.
struct InputScript::LoadResult {
  std::optional<InputScript> script;
  std::vector<std::string> errors;

  explicit operator bool() const { return script.has_value(); }
};

}  // namespace engine
