#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/analytics/track_token.h"
#include "game/framework/notification.h"

namespace flockguard {

class LevelDataBase;
class LevelGeneratorBase;

// The level loop's sequence: which level of LevelsConfig the player is on and how it advances,
// and the building of a level by the scene's generators. Two indexes are kept on the device:
// "LevelIndex", the combined index of the level to play (it wraps into the main levels), and
// "RealLevelIndex", how many levels were passed (it never wraps). The state is static: it
// outlives the scene that holds the component.
class LevelManager final : public engine::Behaviour {
  FG_REFLECTED(LevelManager, engine::Behaviour)

 public:
  static constexpr std::string_view LEVEL_INDEX_KEY = "LevelIndex";
  static constexpr std::string_view REAL_LEVEL_INDEX_KEY = "RealLevelIndex";
  static constexpr std::string_view PASSED_LEVELS_KEY = "Level Passed";

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  static LevelManager* Instance() { return instance_.get(); }

  // Read once from the store, then from memory. A stored index outside the configured levels is
  // brought to the nearest one, with a warning.
  static int LevelIndex();
  static void SetLevelIndex(int value);
  static int LastOpenedLevelIndex();
  static void SetLastOpenedLevelIndex(int value);
  static int CurrentLevelIndex() { return currentLevelIndex_; }
  static void SetCurrentLevelIndex(int value) { currentLevelIndex_ = value; }
  static const std::shared_ptr<LevelDataBase>& CurrentLevelData() { return currentLevelData_; }

  static const std::shared_ptr<LevelDataBase>& LastLevelData();
  // The levels before and after `levelIndex`; std::out_of_range below index 0.
  static const std::shared_ptr<LevelDataBase>& PreviewLevelData(int levelIndex);
  static const std::shared_ptr<LevelDataBase>& NextLevelData(int levelIndex);
  static void LoadPreviewLevel() { --currentLevelIndex_; }
  static void LoadNextLevel() { ++currentLevelIndex_; }

  // Moves on when the level in the scene is the last one opened; otherwise steps forward to it.
  static void NextLevel();
  // Counts the level as passed and moves to the next one, back to the first main level after
  // the last.
  static void UnlockNextLevel();
  // Builds the level of LevelIndex again.
  static void Restart();
  // Cleans up what the generators built before (not at the first build of the run), builds
  // `level` with each generator in list order, then raises LevelLoaded.
  static void Generate(const std::shared_ptr<LevelDataBase>& level);
  static bool IsTutorialLevelIndex(int index);

  static inline Notification<> LevelLoaded;
  static inline Notification<int> LevelIndexChanged;

  // Forgets the run's state, as a start of the game would; for tests.
  static void ResetRun();

  std::vector<engine::Ref<LevelGeneratorBase>> generators;

 private:
  static inline engine::Ref<LevelManager> instance_;
  static inline bool isFirstInit_ = true;
  static inline std::optional<int> levelIndex_;
  static inline std::shared_ptr<LevelDataBase> currentLevelData_;
  static inline int currentLevelIndex_ = 0;

  TrackToken passedLevels_;
};

}  // namespace flockguard
