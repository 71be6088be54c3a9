#pragma once

#include "game/levels/level_data_base.h"

namespace flockguard {

// A level whose track the scene already holds: only its additions change.
class RunnerLevelData final : public LevelDataBase {
  FG_REFLECTED(RunnerLevelData, LevelDataBase)
};

}  // namespace flockguard
