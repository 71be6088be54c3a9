/*
 * Runs the level loop: it keeps the player's progress, picks a level from LevelsConfig and has the
 * scene's generators build it. NextLevel either steps currentLevelIndex_ forward or, at the last
 * opened level, unlocks the next one and calls Restart, which passes LastLevelData to Generate.
 * Progress is static and partly saved, while the generators belong to the component in the scene,
 * so Generate needs a live instance.
 */
#include "game/levels/level_manager.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"
#include "game/analytics/variable_tracker.h"
#include "game/levels/level_generator_base.h"
#include "game/levels/levels_config.h"
#include "game/persistence/save_system.h"

namespace flockguard {

FG_DEFINE_TYPE(LevelManager) {
  type.Field("Generators", &LevelManager::generators);
}

void LevelManager::Awake() {
  instance_ = this;
}

void LevelManager::OnEnable() {
  // Tracking starts from the present index and is given LevelIndexChanged to follow; OnDisable
  // ends it.
  passedLevels_ = VariableTracker::StartTrack(PASSED_LEVELS_KEY, LevelIndex(), LevelIndexChanged);
}

void LevelManager::OnDisable() {
  passedLevels_.End();
}

void LevelManager::OnDestroy() {
  // Another manager may have taken over instance_ in its Awake, and that one must stay.
  if (instance_.get() == this) instance_ = nullptr;
}

int LevelManager::LevelIndex() {
  if (!levelIndex_) {
    const int stored = SaveSystem::Load(LEVEL_INDEX_KEY, 0);
    // With no levels at all LastIndex is -1; the floor of 0 keeps the clamp's bounds in order.
    const int last = std::max(LevelsConfig::Instance().LastIndex(), 0);
    const int kept = std::clamp(stored, 0, last);
    if (kept != stored)
      engine::Log::Warning("Stored \"{}\" {} is outside the levels 0..{}; level {} is played",
                           LEVEL_INDEX_KEY, stored, last, kept);
    // The corrected index is held in memory only; the store keeps the old number until
    // SetLevelIndex runs.
    levelIndex_ = kept;
  }
  return *levelIndex_;
}

void LevelManager::SetLevelIndex(int value) {
  // Set before the event, so that a listener calling LevelIndex gets the new value.
  levelIndex_ = value;
  LevelIndexChanged.Invoke(value);
  SaveSystem::Save(LEVEL_INDEX_KEY, value);
}

int LevelManager::LastOpenedLevelIndex() {
  return SaveSystem::Load(REAL_LEVEL_INDEX_KEY, 0);
}

void LevelManager::SetLastOpenedLevelIndex(int value) {
  SaveSystem::Save(REAL_LEVEL_INDEX_KEY, value);
}

const std::shared_ptr<LevelDataBase>& LevelManager::LastLevelData() {
  return LevelsConfig::Instance().LevelAt(LevelIndex());
}

const std::shared_ptr<LevelDataBase>& LevelManager::PreviewLevelData(int levelIndex) {
  return LevelsConfig::Instance().LevelAt(levelIndex - 1);
}

const std::shared_ptr<LevelDataBase>& LevelManager::NextLevelData(int levelIndex) {
  return LevelsConfig::Instance().LevelAt(levelIndex + 1);
}

void LevelManager::NextLevel() {
  // With 5 as the last opened index, a current index of 3 only becomes 4 and nothing is built; at
  // 5 the next level is unlocked and built.
  if (currentLevelIndex_ != LastOpenedLevelIndex()) {
    LoadNextLevel();
    return;
  }
  UnlockNextLevel();
  Restart();
}

void LevelManager::UnlockNextLevel() {
  const LevelsConfig& config = LevelsConfig::Instance();
  SetLevelIndex(LevelIndex() + 1);
  SetLastOpenedLevelIndex(LastOpenedLevelIndex() + 1);
  // The wrap leaves out the tutorials: with 2 tutorials and 3 main levels, index 4 becomes 5, 5 -
  // 2 reaches 3, and the index returns to 2. Listeners hear both 5 and 2.
  if (LevelIndex() - config.TutorialCount() >= config.MainCount())
    SetLevelIndex(config.TutorialCount());
}

void LevelManager::Restart() {
  currentLevelIndex_ = LastOpenedLevelIndex();
  Generate(LastLevelData());
}

void LevelManager::Generate(const std::shared_ptr<LevelDataBase>& level) {
  LevelManager* manager = Instance();
  if (manager == nullptr) {
    engine::Log::Warning("No LevelManager in the scene; level '{}' is not built",
                         level ? level->path() : "none");
    return;
  }
  if (!isFirstInit_) {
    for (const engine::Ref<LevelGeneratorBase>& generator : manager->generators) {
      if (generator) generator->CleanUp();
    }
  }
  // A separate loop, so that every clean-up is done before the first generator builds.
  for (const engine::Ref<LevelGeneratorBase>& generator : manager->generators) {
    if (generator) generator->Generate(level);
  }
  LevelLoaded.Invoke();
  currentLevelData_ = level;
  isFirstInit_ = false;
}

bool LevelManager::IsTutorialLevelIndex(int index) {
  const LevelsConfig& config = LevelsConfig::Instance();
  // The range test guards the subscript; the index counts only if that very tutorial is the level
  // last built.
  return index >= 0 && index < config.TutorialCount() &&
         currentLevelData_ == config.tutorial[static_cast<std::size_t>(index)];
}

void LevelManager::ResetRun() {
  isFirstInit_ = true;
  levelIndex_.reset();
  currentLevelData_.reset();
  currentLevelIndex_ = 0;
}

}  // namespace flockguard
