#pragma once

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Image;
}

namespace flockguard {

class LevelProgressBarPoint;
class LevelProgressBarSettings;

// The start popup's bar of five levels: the stretch around the current level, its end pictures,
// and which of its levels are done, current and still closed.
class LevelProgressBar final : public engine::Behaviour {
  FG_REFLECTED(LevelProgressBar, engine::Behaviour)

 public:
  static constexpr int levelsInBar = 5;

  void InitSettings();

  std::shared_ptr<LevelProgressBarSettings> progressBarSettings;
  engine::Ref<engine::Image> levelFromImg;
  engine::Ref<engine::Image> levelToImg;
  std::vector<engine::Ref<LevelProgressBarPoint>> levelPoints;

 private:
  void SetPoints(int point);
};

}  // namespace flockguard
