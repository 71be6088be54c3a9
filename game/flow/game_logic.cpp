/*
 * Runs the level loop by answering bus events with further bus events. Start raises Restart, which
 * prepares the level, counts the attempt and opens the start popup. A win or a fail ends play at
 * once and opens its popup after a delay, and both are ignored unless `states` says that play has
 * started. Awake puts the subscriptions into `dispose_`, which OnDestroy disposes of.
 */
#include "game/flow/game_logic.h"

#include <memory>

#include "engine/reflect/type_builder.h"
#include "game/audio/sound_player.h"
#include "game/camera_rig/camera_manager.h"
#include "game/camera_rig/camera_state_switcher.h"
#include "game/camera_rig/rig_play_state.h"
#include "game/flow/game_loop_delays_config.h"
#include "game/flow/game_state_handler.h"
#include "game/framework/event_manager.h"
#include "game/framework/game_states_em.h"
#include "game/framework/main_enum_event.h"
#include "game/framework/popups_enum.h"
#include "game/levels/level_data_base.h"
#include "game/levels/level_manager.h"
#include "game/meta/currency_reward.h"
#include "game/meta/global_parameters.h"
#include "game/meta/player_stats.h"
#include "game/session/in_game_earned_currency.h"

namespace flockguard {

FG_DEFINE_TYPE(GameLogic) {
  type.Field("States", &GameLogic::states).Field("_earned", &GameLogic::earned_);
}

void GameLogic::Awake() {
  instance_ = this;
  // The rig sits below the loop: it reads the play state through this.
  RigPlayState::Connect(&GameLogic::IsStarted, &GameLogic::IsPaused);
  // The callbacks capture `this`, so each subscription goes into `dispose_` and must not outlive
  // the object.
  const auto on = [this](MainEnumEvent key, void (GameLogic::*method)()) {
    AddTo(EventManager::Add(key, [this, method] { (this->*method)(); }), dispose_);
  };
  on(MainEnumEvent::NextLevel, &GameLogic::NextLevel);
  on(MainEnumEvent::Restart, &GameLogic::Restart);
  on(MainEnumEvent::Win, &GameLogic::LevelWin);
  on(MainEnumEvent::Fail, &GameLogic::LevelFail);
  on(MainEnumEvent::Pause, &GameLogic::SetPause);
}

void GameLogic::Start() {
  // Raised on the bus rather than called directly, so other subscribers to this key hear the first
  // start too.
  EventManager::Invoke(MainEnumEvent::Restart);
}

void GameLogic::OnDestroy() {
  dispose_.Dispose();
  // A loop that woke later may hold the slot by now; returning here leaves its connection to the
  // rig alone.
  if (instance_.get() != this) return;
  instance_ = nullptr;
  RigPlayState::Disconnect();
}

bool GameLogic::IsStarted() {
  const GameLogic* logic = Instance();
  return logic != nullptr && logic->states && logic->states->IsStarted();
}

bool GameLogic::IsPaused() {
  const GameLogic* logic = Instance();
  return logic != nullptr && logic->states && logic->states->IsPaused();
}

void GameLogic::NextLevel() {
  LevelManager::UnlockNextLevel();
  EventManager::Invoke(MainEnumEvent::Restart);
}

void GameLogic::Restart() {
  PrepareGame();
  StartGame();
}

void GameLogic::PrepareGame() {
  // The level built last: none at the first start of a run.
  const std::shared_ptr<LevelDataBase> data = LevelManager::CurrentLevelData();
  EventManager::Invoke(MainEnumEvent::Clear);
  EventManager::Invoke(MainEnumEvent::PrepareLevel, data);
  EventManager::Invoke(MainEnumEvent::PreparePlayer, data);
  EventManager::Invoke(MainEnumEvent::PrepareGame);
  LevelManager::Restart();
}

// Opening the popup does not set the started flag: the state handler does that on
// GameStatesEM::StartGame, and until then Win and Fail are ignored.
void GameLogic::StartGame() {
  // Each Restart counts as a play, including the first one and those that follow NextLevel.
  PlayerStats::SetPlaysCount(PlayerStats::PlaysCount() + 1);
  // Attempts count per level to play (the combined index, which wraps), so the keys stay few.
  const int level = LevelManager::LevelIndex();
  GlobalParameters::SetAttemptCount(level, GlobalParameters::AttemptCount(level) + 1);
  EventManager::Invoke(PopupsEnum::OpenStartGame);
}

void GameLogic::LevelWin() {
  // Once EndGame has reached the state handler, a second Win or a late Fail stops at this check.
  if (!states || !states->IsStarted()) return;
  PlayerStats::SetWinsCount(PlayerStats::WinsCount() + 1);
  // Taken before "EndGame" starts the count over, so the reward holds the level's earnings.
  const CurrencyReward reward = earned_ ? earned_->GenerateReward() : CurrencyReward();
  EventManager::Invoke(GameStatesEM::EndGame);
  EventManager::Invoke(GameStatesEM::OnWin);
  // The reward is captured by value because the local is gone when the delayed call runs.
  InvokeAtTime(GameLoopDelaysConfig::Instance().afterWin, [reward] {
    SoundPlayer::PlaySoundFx("Win");
    EventManager::Invoke(PopupsEnum::OpenWinPopup, reward);
  });
  // The rig's next state shows the win (a scene without a rig has nothing to switch).
  if (CameraManager* rig = CameraManager::Instance(); rig != nullptr && rig->States() != nullptr)
    rig->States()->SetNextState();
}

void GameLogic::LevelFail() {
  // Unlike a win, a fail makes no reward and leaves the camera rig as it is.
  if (!states || !states->IsStarted()) return;
  EventManager::Invoke(GameStatesEM::EndGame);
  EventManager::Invoke(GameStatesEM::OnFail);
  InvokeAtTime(GameLoopDelaysConfig::Instance().afterLose, [] {
    SoundPlayer::PlaySoundFx("Lose");
    EventManager::Invoke(PopupsEnum::OpenLosePopup);
  });
}

void GameLogic::SetPause() {
  if (states) states->SetPause(true);
}

}  // namespace flockguard
