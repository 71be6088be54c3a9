#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/reflect/json.h"

namespace engine {

inline constexpr int kLayerCount = 32;

// Names of the 32 collision layers and which pairs of layers collide. The file that holds them
// (content/settings/layers.json) reads:
//
//   { "layers": ["Default", "TransparentFX", "", "Player", "Enemy"],
//     "ignore": [["Player", "Enemy"], ["Enemy", "Enemy"]] }
//
// "layers" names layers from 0 up (32 at most; "" leaves a layer unnamed, later ones unnamed too);
// every pair of "ignore" stops those two layers from colliding, all other pairs collide.
struct LayerSettings {
  std::array<std::string, kLayerCount> names;
  // Bit b of collides[a] is set when layers a and b collide; the matrix is kept symmetric.
  std::array<std::uint32_t, kLayerCount> collides;

  // "Default" at 0, everything collides.
  LayerSettings();

  bool Collide(int a, int b) const { return (collides[a] >> b & 1u) != 0; }
  void SetCollide(int a, int b, bool collide);
  // -1 for a name no layer has.
  int LayerOf(std::string_view name) const;

  // Empty, with `error` naming the source, the JSON path and what was expected, when malformed.
  static std::optional<LayerSettings> FromJson(const Json& json, std::string_view source,
                                               std::string& error);
  // A missing file gives the defaults; an unreadable or malformed one gives nothing and an error.
  static std::optional<LayerSettings> Load(const std::filesystem::path& file, std::string& error);
};

}  // namespace engine
