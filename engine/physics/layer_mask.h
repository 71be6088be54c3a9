#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/physics/layer_settings.h"

namespace engine {

inline constexpr std::uint32_t kAllLayers = ~0u;

// Layer names and masks of the layer settings in use (the defaults until a PhysicsWorld loads a
// layers file).
class LayerMask {
 public:
  // -1 for an unknown name.
  static int NameToLayer(std::string_view name);
  // Empty for an unnamed layer or one outside 0..31.
  static std::string LayerToName(int layer);
  // The mask of the named layers; unknown names are skipped with a warning.
  static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
  template <typename... Names>
  static std::uint32_t GetMask(const Names&... names) {
    return GetMask({std::string_view(names)...});
  }

  static const LayerSettings& settings();
  static void SetSettings(const LayerSettings& settings);
};

}  // namespace engine
