#include "game/session/level_progress_bar_settings.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/sprite.h"

namespace flockguard {

FG_DEFINE_TYPE(LevelProgressBarItem) {
  type.Field("LevelIndexFrom", &LevelProgressBarItem::LevelIndexFrom)
      .Field("LevelIndexTo", &LevelProgressBarItem::LevelIndexTo)
      .Field("LevelPictureFrom", &LevelProgressBarItem::LevelPictureFrom)
      .Field("LevelPictureTo", &LevelProgressBarItem::LevelPictureTo);
}

FG_DEFINE_TYPE(LevelProgressBarSettings) {
  type.Field("ProgressBarItems", &LevelProgressBarSettings::ProgressBarItems);
}

}  // namespace flockguard
