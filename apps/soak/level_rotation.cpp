/*
 * Counts frames in the active level and, when its share runs out, saves and loads the next one.
 */
#include "apps/soak/level_rotation.h"

#include <algorithm>

#include "engine/core/scene_manager.h"
#include "game/persistence/save_system.h"
#include "game/session/session_level.h"

namespace flockguard::soak {

void LevelRotation::AfterFrame() {
  const int scenes = engine::SceneManager::sceneCountInBuildSettings();
  if (framesPerLevel_ == 0) framesPerLevel_ = std::max(1L, runFrames_ / scenes);
  const int active = engine::SceneManager::GetActiveScene().buildIndex();
  if (active < 1) return;
  if (active != level_) {
    level_ = active;
    framesInLevel_ = 0;
  }
  // Asked again after another share should the load not take.
  if (++framesInLevel_ % framesPerLevel_ != 0) return;
  // With 4 scenes, level 1 leads to 2 and level 3 wraps to 3 % 3 + 1 = 1, skipping scene 0.
  const int next = level_ % (scenes - 1) + 1;
  SaveSystem::Save(SessionLevel::SAVED_LEVEL_INDEX, next);
  engine::SceneManager::LoadScene(next);
  ++movesOn_;
}

}  // namespace flockguard::soak
