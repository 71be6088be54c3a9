#pragma once

// Content files several tests share.

#include <string_view>

namespace engine::test {

inline constexpr std::string_view kSpringPalettePath = "palettes/spring.json";
inline constexpr std::string_view kSpringPalette =
    R"({"$type": "Palette", "colourName": "meadow", "shade": 3})";

// A pen whose keeper is the dog made after it, and a dog that refers back to the pen.
inline constexpr std::string_view kFlockTemplatePath = "templates/flock.json";
inline constexpr std::string_view kFlockTemplate = R"({
  "template": "Flock",
  "objects": [
    { "id": "fold", "name": "Fold",
      "transform": { "position": [0, 0, 1], "rotation": [0, 45, 0] },
      "components": [ { "type": "Pen", "fields": { "capacity": 5, "keeper": { "$ref": "leader" } } } ] },
    { "id": "leader", "name": "Leader", "parent": "fold",
      "transform": { "position": [0, 0, 2] },
      "components": [ { "type": "Sheepdog",
                        "fields": { "call": "that'll do", "pen": { "$ref": "fold" },
                                    "lookAt": { "$ref": "fold" },
                                    "palette": { "$asset": "palettes/spring.json" } } } ] }
  ]
})";

}  // namespace engine::test
