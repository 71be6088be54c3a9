/*
 * Shows where the current level stands on the bar. InitSettings finds the stretch that holds the
 * active scene's build index, puts its two pictures on the end images and turns the level into a
 * zero-based position, from which SetPoints gives each mark its state.
 */
#include "game/session/level_progress_bar.h"

#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/image.h"
#include "game/session/level_progress_bar_point.h"
#include "game/session/level_progress_bar_settings.h"

namespace flockguard {

FG_DEFINE_TYPE(LevelProgressBar) {
  type.Field("progressBarSettings", &LevelProgressBar::progressBarSettings)
      .Field("levelFromImg", &LevelProgressBar::levelFromImg)
      .Field("levelToImg", &LevelProgressBar::levelToImg)
      .Field("levelPoints", &LevelProgressBar::levelPoints)
      .Method("InitSettings", &LevelProgressBar::InitSettings);
}

void LevelProgressBar::InitSettings() {
  if (!progressBarSettings) return;
  const int level = engine::SceneManager::GetActiveScene().buildIndex();
  const auto& items = progressBarSettings->progressBarItems;
  // The first stretch that holds the level wins; if none does, pictures and marks stay as they
  // were.
  for (std::size_t i = 0; i < items.size(); ++i) {
    const LevelProgressBarItem& item = items[i];
    if (level < item.levelIndexFrom || level > item.levelIndexTo) continue;
    if (levelFromImg) levelFromImg->sprite = item.levelPictureFrom;
    if (levelToImg) levelToImg->sprite = item.levelPictureTo;
    const int stretch = static_cast<int>(i);
    // The position depends on the item's place in the list, not on levelIndexFrom, so the order of
    // the items matters. Level 7 in item 1 gives 7 - 1 - 5 * 1 = 1, the second mark.
    SetPoints(level <= levelsInBar ? level - 1 : level - 1 - levelsInBar * stretch);
    return;
  }
}

void LevelProgressBar::SetPoints(int point) {
  for (std::size_t j = 0; j < levelPoints.size(); ++j) {
    // An empty slot is skipped but keeps its index, so the marks after it do not shift.
    if (!levelPoints[j]) continue;
    const int index = static_cast<int>(j);
    levelPoints[j]->SetState(index < point    ? LevelState::Done
                             : index == point ? LevelState::Current
                                              : LevelState::Close);
  }
}

}  // namespace flockguard
