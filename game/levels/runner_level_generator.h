#pragma once

#include "game/levels/level_generator.h"
#include "game/levels/runner_level_data.h"

namespace flockguard {

// A runner level's track stays in the scene: only the additions change.
class RunnerLevelGenerator final : public LevelGenerator<RunnerLevelData> {
  FG_REFLECTED(RunnerLevelGenerator, LevelGeneratorBase)

 protected:
  void OnGenerated(const RunnerLevelData&) override {}
  void OnCleanUp() override {}
};

}  // namespace flockguard
