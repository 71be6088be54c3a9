#pragma once

#include <memory>
#include <vector>

#include "game/framework/object_config.h"
#include "game/levels/level_data_base.h"

namespace flockguard {

// The levels of the level loop: the tutorials, played once in order, then the main levels,
// repeated in a cycle. A combined index counts the tutorials 0..T-1 and the main levels from T.
// Content without a main level is refused: an index past the tutorials would have no level.
class LevelsConfig final : public ObjectConfig<LevelsConfig> {
  FG_REFLECTED(LevelsConfig, ObjectConfig<LevelsConfig>)

 public:
  int TutorialCount() const { return static_cast<int>(tutorial.size()); }
  int MainCount() const { return static_cast<int>(main.size()); }
  // The largest combined index a stored index may hold: the last main level.
  int LastIndex() const { return TutorialCount() + MainCount() - 1; }

  // The level at combined index `index` (>= 0): a tutorial, or the main levels over and over.
  // Throws std::out_of_range for a negative index, or when there is no main level to give.
  const std::shared_ptr<LevelDataBase>& LevelAt(int index) const;

  std::vector<std::shared_ptr<LevelDataBase>> tutorial;
  std::vector<std::shared_ptr<LevelDataBase>> main;
};

}  // namespace flockguard
