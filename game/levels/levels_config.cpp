/*
 * Maps a combined level index to a tutorial or a main level, and registers both lists with a check
 * that reports an empty main list.
 */
#include "game/levels/levels_config.h"

#include <stdexcept>
#include <string>

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(LevelsConfig) {
  type.Field("Tutorial", &LevelsConfig::tutorial)
      .Field("Main", &LevelsConfig::main)
      .Check([](const LevelsConfig& config) -> std::string {
        if (config.main.empty())
          return "Main lists no level: the levels after the tutorials repeat it";
        return {};
      });
}

const std::shared_ptr<LevelDataBase>& LevelsConfig::LevelAt(int index) const {
  if (index < 0) throw std::out_of_range("level index " + std::to_string(index) + " is below 0");
  if (index < TutorialCount()) return tutorial[static_cast<std::size_t>(index)];
  // Also keeps the remainder below from dividing by zero.
  if (main.empty())
    throw std::out_of_range("LevelsConfig has no main level for index " + std::to_string(index));
  // With 2 tutorials and 3 main levels, index 7 gives (7 - 2) % 3 = 2, the third main level.
  return main[static_cast<std::size_t>((index - TutorialCount()) % MainCount())];
}

}  // namespace flockguard
