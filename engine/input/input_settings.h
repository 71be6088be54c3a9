#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/json.h"
#include "engine/reflect/type_info.h"

namespace engine {

class AssetDatabase;
class ReadContext;

// A named button game code asks for ("Fire 1"): held while any of its keys or mouse buttons is.
struct VirtualButton {
  FG_RECORD(VirtualButton)
  std::string name;
  std::vector<std::string> keys;
  std::vector<int> mouseButtons;
};

// A named axis ("Horizontal"): -1 while a negative key is held, +1 for a positive one (0 for
// both), plus the mouse's move this frame along `mouse` ("x" or "y", pixels) times sensitivity.
struct VirtualAxis {
  FG_RECORD(VirtualAxis)
  std::string name;
  std::vector<std::string> negative;
  std::vector<std::string> positive;
  std::string mouse;
  float sensitivity = 1;
};

// content/settings/input.json:
//   { "buttons": [ { "name": "Fire 1", "keys": ["left ctrl"], "mouseButtons": [0] } ],
//     "axes": [ { "name": "Horizontal", "negative": ["left", "a"], "positive": ["right", "d"] },
//               { "name": "Mouse X", "mouse": "x", "sensitivity": 0.1 } ] }
struct InputSettings {
  FG_RECORD(InputSettings)
  std::vector<VirtualButton> buttons;
  std::vector<VirtualAxis> axes;

  static constexpr std::string_view kContentPath = "settings/input.json";
};

// Empty, with every problem in `context` (at its JSON path), when `json` is not valid settings.
std::optional<InputSettings> ReadInputSettings(const Json& json, ReadContext& context);
// Reads the content file `path`; problems are logged, naming the file and the JSON path.
std::optional<InputSettings> LoadInputSettings(const AssetDatabase& assets,
                                               std::string_view path = InputSettings::kContentPath);

}  // namespace engine
