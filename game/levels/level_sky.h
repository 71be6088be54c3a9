#pragma once

#include "engine/math/color.h"
#include "game/levels/i_level_extension_data.h"

namespace flockguard {

// A level's sky: the main camera draws this gradient behind everything (its sky made there when
// it has none). Named apart from the engine's Skybox component. Clearing leaves it: the next
// level sets its own.
class LevelSky final : public ILevelExtensionData {
  FG_REFLECTED(LevelSky, ILevelExtensionData)

 public:
  void Apply() override;
  void Clear() override {}

  engine::Color topColor{0.25f, 0.45f, 0.8f, 1};
  engine::Color horizonColor{0.75f, 0.85f, 0.95f, 1};
  engine::Color bottomColor{0.35f, 0.35f, 0.38f, 1};
  float exponent = 1;
};

}  // namespace flockguard
