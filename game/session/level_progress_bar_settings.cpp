/*
 * Registers the fields of the progress bar's settings and stretches for reflection, under strings
 * that are separate from the member names and differ from them in the capital first letter.
 */
#include "game/session/level_progress_bar_settings.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/sprite.h"

namespace flockguard {

FG_DEFINE_TYPE(LevelProgressBarItem) {
  type.Field("LevelIndexFrom", &LevelProgressBarItem::levelIndexFrom)
      .Field("LevelIndexTo", &LevelProgressBarItem::levelIndexTo)
      .Field("LevelPictureFrom", &LevelProgressBarItem::levelPictureFrom)
      .Field("LevelPictureTo", &LevelProgressBarItem::levelPictureTo);
}

FG_DEFINE_TYPE(LevelProgressBarSettings) {
  type.Field("ProgressBarItems", &LevelProgressBarSettings::progressBarItems);
}

}  // namespace flockguard
