#pragma once

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Template;
}

namespace flockguard {

class ChangingVisualObject;

// The level as a scene of the build list: where play resumes, restart, next level, and the
// optional level content made from a template.
class SessionLevel final : public engine::Behaviour {
  FG_REFLECTED(SessionLevel, engine::Behaviour)

 public:
  static constexpr const char* SAVED_LEVEL_INDEX = "saved_level";
  // The tracked variable of the levels passed: the number of the level won last.
  static constexpr const char* PASSED_LEVELS_KEY = "Level Passed";

  // Collects every active ChangingVisualObject of the loaded scenes.
  void InitLevel();
  void SpawnSample();
  void RestartLevel();
  void SaveAndLoadNext();
  void LoadSavedLevel();
  // The active scene is the last of the build list: winning it completes the set.
  static bool IsLastLevel();

  const std::vector<engine::Ref<ChangingVisualObject>>& VisualObjects() const {
    return shakerObjects_;
  }

  std::shared_ptr<engine::Template> levelSample;
  engine::Ref<engine::GameObject> gameContent;

 private:
  std::vector<engine::Ref<ChangingVisualObject>> shakerObjects_;
};

}  // namespace flockguard
