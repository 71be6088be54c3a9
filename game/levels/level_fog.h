#pragma once

#include "engine/math/color.h"
#include "game/levels/i_level_extension_data.h"

namespace flockguard {

// A level's fog: on or off, its colour and its linear distances, set on the main camera's fog
// (made there when the camera has none). Named apart from the engine's Fog component, which
// content names as "Fog". Clearing leaves it: the next level sets its own.
class LevelFog final : public ILevelExtensionData {
  FG_REFLECTED(LevelFog, ILevelExtensionData)

 public:
  void Apply() override;
  void Clear() override {}

  bool isEnable = true;
  engine::Color color{0.7f, 0.75f, 0.8f, 1};
  float startDistance = 10;
  float endDistance = 60;
};

}  // namespace flockguard
