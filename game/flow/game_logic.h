#pragma once

#include "engine/core/ref.h"
#include "game/framework/event_disposal.h"
#include "game/framework/extended_behavior.h"

namespace flockguard {

class GameStateHandler;
class InGameEarnedCurrency;

// The level loop of a scene built from level templates, driven by the bus: "Restart" prepares
// the level and opens the start popup, "Win" and "Fail" end play and open the result popup after
// GameLoopDelaysConfig's delay, "NextLevel" moves on, "Pause" toggles the pause flag.
class GameLogic final : public ExtendedBehavior {
  FG_REFLECTED(GameLogic, ExtendedBehavior)

 public:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static GameLogic* Instance() { return instance_.get(); }
  // Play as the scene's loop sees it; a scene without a loop (a rescue level) is neither
  // started nor paused.
  static bool IsStarted();
  static bool IsPaused();

  engine::Ref<GameStateHandler> states;

 private:
  void NextLevel();
  void Restart();
  void PrepareGame();
  void StartGame();
  void LevelWin();
  void LevelFail();
  void SetPause();

  static inline engine::Ref<GameLogic> instance_;

  engine::Ref<InGameEarnedCurrency> earned_;
  EventDisposal dispose_;
};

}  // namespace flockguard
