/*
 * Looks up layer names and builds layer masks from one LayerSettings shared by the whole program.
 * SetSettings replaces it as a whole, so later lookups see the new names, while masks built before
 * keep their old bits.
 */
#include "engine/physics/layer_mask.h"

#include "engine/log/log.h"

namespace engine {
namespace {
LayerSettings& CurrentSettings() {
  static LayerSettings settings;
  return settings;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  return CurrentSettings().LayerOf(name);
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return CurrentSettings().names[layer];
}

std::uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  std::uint32_t mask = 0;
  for (std::string_view name : names) {
    const int layer = NameToLayer(name);
    if (layer < 0) {
      Log::Warning("LayerMask.GetMask: no layer is named \"{}\"", name);
      continue;
    }
    // Layers 0 and 3 give 1 | 8 = 9. A layer of -1 must not get this far, as a negative shift is
    // undefined.
    mask |= 1u << layer;
  }
  return mask;
}

const LayerSettings& LayerMask::settings() {
  return CurrentSettings();
}

void LayerMask::SetSettings(const LayerSettings& settings) {
  CurrentSettings() = settings;
}

}  // namespace engine
