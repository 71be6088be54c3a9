#pragma once

#include "game/levels/level_data_base.h"

namespace flockguard {

// A level that is a scene of the build list.
class SceneLevelData final : public LevelDataBase {
  FG_REFLECTED(SceneLevelData, LevelDataBase)

 public:
  int buildIndex = 0;
};

}  // namespace flockguard
