#pragma once

#include <memory>
#include <vector>

#include "engine/reflect/asset.h"
#include "engine/reflect/type_info.h"

namespace engine {
class Sprite;
}

namespace flockguard {

// One stretch of levels of the progress bar and the pictures at its two ends.
struct LevelProgressBarItem {
  FG_RECORD(LevelProgressBarItem)

  int levelIndexFrom = 1;
  int levelIndexTo = 5;
  std::shared_ptr<engine::Sprite> levelPictureFrom;
  std::shared_ptr<engine::Sprite> levelPictureTo;
};

// The stretches of the level progress bar; item i is meant to cover levels 5i + 1 to 5i + 5.
class LevelProgressBarSettings final : public engine::Asset {
  FG_REFLECTED(LevelProgressBarSettings, engine::Asset)

 public:
  std::vector<LevelProgressBarItem> progressBarItems;
};

}  // namespace flockguard
