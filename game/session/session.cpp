/*
 * Runs a level from its start to its recorded result. Start connects the units and abilities to
 * this object, then StartSession prepares the scene and raises the start popup's event. A loss
 * comes from LoseCheck and a win from Win; both open their popup through a delayed Invoke. If
 * time_ is held by then, the result waits in a flag until onResumed calls OpenWaitingResults. The
 * win is recorded once, as its popup first opens.
 */
#include "game/session/session.h"

#include <algorithm>
#include <utility>

#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/platform/analytics_sdk.h"
#include "engine/platform/publisher_sdk.h"
#include "engine/reflect/type_builder.h"
#include "game/abilities/abilities_controller.h"
#include "game/abilities/session_ui.h"
#include "game/analytics/variable_tracker.h"
#include "game/camera/camera_controller.h"
#include "game/framework/event_manager.h"
#include "game/framework/game_states_em.h"
#include "game/framework/object_config.h"
#include "game/framework/popups_enum.h"
#include "game/meta/currency_reward.h"
#include "game/meta/player_stats.h"
#include "game/persistence/save_system.h"
#include "game/session/in_game_earned_currency.h"
#include "game/session/level_stars.h"
#include "game/session/session_level.h"
#include "game/session/win_rewards_config.h"
#include "game/units/session_units.h"
#include "game/units/unit.h"

namespace flockguard {
namespace {

std::string ActiveSceneName() {
  return engine::SceneManager::GetActiveScene().name();
}

}  // namespace

// Win and LoseCheck pass "OpenWinPopup" and "OpenLosePopup" to Invoke as strings, so a rename here
// must be made there too.
FG_DEFINE_TYPE(Session) {
  type.Field("cameraController", &Session::cameraController)
      .Field("sessionLevel", &Session::sessionLevel)
      .Field("units", &Session::units)
      .Field("ui", &Session::ui)
      .Field("abilities", &Session::abilities)
      .Field("_earned", &Session::earned)
      .Field("timeToOpenWinPopup", &Session::timeToOpenWinPopup)
      .Field("timeToOpenLosePopup", &Session::timeToOpenLosePopup)
      .Field("twoStarsShare", &Session::twoStarsShare)
      .Field("threeStarsShare", &Session::threeStarsShare)
      .Method("Win", &Session::Win)
      .Method("SpawnLevelSample", &Session::SpawnLevelSample)
      .Method("GameSetup", &Session::GameSetup)
      .Method("TimeStop", &Session::TimeStop)
      .Method("TimeResume", &Session::TimeResume)
      .Method("TimeHalf", &Session::TimeHalf)
      .Method("OpenWinPopup", &Session::OpenWinPopup)
      .Method("OpenLosePopup", &Session::OpenLosePopup);
}

// The newest Session takes over, and an earlier one still alive is destroyed. The callback keeps a
// Ref and tests it, so it does nothing once this Session is gone.
void Session::Awake() {
  if (instance_ && instance_.get() != this) engine::World::Current().Destroy(instance_.get());
  instance_ = this;
  time_.onResumed = [self = engine::Ref<Session>(this)] {
    if (self) self->OpenWaitingResults();
  };
}

// The scale is set directly, not by releasing the holds, so onResumed does not run and no waiting
// popup opens while the Session goes away.
void Session::OnDestroy() {
  // A level left while a popup held its time must not leave the next one standing.
  if (time_.IsHeld()) engine::Time::set_timeScale(1);
}

void Session::Start() {
  if (units) {
    const engine::Ref<Session> self(this);
    units->onPlayerUnitsChange.AddListener([self](const engine::Argument&) {
      if (self) self->LoseCheck();
    });
  } else {
    engine::Log::Error("Session on {}: no SessionUnits set; the level cannot be lost",
                       gameObject().name());
  }
  if (AbilitiesController* controller = abilities.get()) {
    const engine::Ref<Session> self(this);
    const engine::Ref<AbilitiesController> told(controller);
    controller->onAbilitySelected = [self, told](const AbilityInfo& selected) {
      if (self && told) self->HighlightLevelObjects(*told, selected);
    };
  }
  StartSession();
}

// InitLevel comes before the start popup's event, so the list that HighlightLevelObjects hands on
// is filled by the time anything answers that event.
void Session::StartSession() {
  if (cameraController) cameraController->SetupCamera();
  if (abilities) abilities->SetupAbilities();
  if (cameraController) cameraController->InitializeCamera();
  if (sessionLevel) sessionLevel->InitLevel();
  EventManager::Invoke(PopupsEnum::OpenStartGame);
  const std::string level = ActiveSceneName();
  engine::PublisherSdk::LevelStart(level, true, "", "");
  engine::AnalyticsSdk::ProgressionEvent(engine::ProgressionStatus::Start, level);
}

// Runs on each change of the player units. loseOpening_ lets only the first empty list schedule
// the popup; without it, a further change during the delay could schedule another.
void Session::LoseCheck() {
  if (!units || !units->PlayerUnits().empty() || loseOpening_) return;
  loseOpening_ = true;
  Invoke("OpenLosePopup", timeToOpenLosePopup);
}

void Session::OpenLosePopup() {
  // While time is held nothing is reported either: the SDK and the listeners hear of the loss only
  // when the popup really opens.
  if (time_.IsHeld()) {
    lossWaiting_ = true;
    return;
  }
  engine::PublisherSdk::LevelFinished(ActiveSceneName(), engine::LevelResult::Lose, "", "", "");
  EventManager::Invoke(GameStatesEM::EndGame);
  EventManager::Invoke(PopupsEnum::OpenLosePopup);
}

void Session::HighlightLevelObjects(const AbilitiesController& controller,
                                    const AbilityInfo& selected) const {
  if (!sessionLevel) {
    engine::Log::Error("Session on {}: no SessionLevel set; no level objects to highlight",
                       gameObject().name());
    return;
  }
  controller.Highlight(selected, sessionLevel->VisualObjects());
}

void Session::Win() {
  // A second finish trigger, or a designer's wiring, must not open a second popup.
  if (std::exchange(won_, true)) return;
  Invoke("OpenWinPopup", timeToOpenWinPopup);
}

void Session::OpenWinPopup() {
  // The hold is tested before the record is made, so the stars of a win that had to wait are
  // counted when its popup opens, not when it was due.
  if (time_.IsHeld()) {
    winWaiting_ = true;
    return;
  }
  // Opened again, the popup shows the same win: a win is recorded and paid once.
  if (!std::exchange(winRecorded_, true)) RecordWin();
  EventManager::Invoke<CurrencyReward>(PopupsEnum::OpenWinPopup, winReward_);
}

void Session::RecordWin() {
  const engine::Scene& scene = engine::SceneManager::GetActiveScene();
  const std::string level = scene.name();
  // Counted as the win is shown: a walker caught at the finish was not saved.
  if (units) {
    // Empty Refs and units that report IsDestroy are not saved. With 10 joined and 6 listed, one
    // of them in that state, 5 of 10 is rated: two stars at the default shares.
    const auto& living = units->PlayerUnits();
    const auto saved = std::count_if(living.begin(), living.end(), [](const engine::Ref<Unit>& u) {
      return u && !u->IsDestroy();
    });
    stars_ = LevelStars::ForShare(static_cast<int>(saved), units->JoinedPlayerUnits(),
                                  twoStarsShare, threeStarsShare);
    engine::Log::Info("{} won: {} of {} walkers saved, {} stars", level, saved,
                      units->JoinedPlayerUnits(), stars_);
  } else {
    // Without units there is no share to rate, so the win earns its one star.
    stars_ = 1;
  }
  {
    // A kill leaves all of the win's record or none of it: the coins are never paid without
    // the win counted, nor the win counted unpaid.
    const SaveSystem::Transaction together;
    LevelStars::StoreBest(level, stars_);
    winReward_ = PayWinReward(level);
    PlayerStats::SetWinsCount(PlayerStats::WinsCount() + 1);
    VariableTracker::UpdateValue(SessionLevel::PASSED_LEVELS_KEY, scene.buildIndex());
  }
  // Taken before "EndGame" resets it, so that it holds what play earned and the win paid.
  if (earned) winReward_ = earned->GenerateReward();
  // The block above has ended the transaction, so nothing that the SDKs or the "EndGame" listeners
  // do falls inside it.
  engine::PublisherSdk::LevelFinished(level, engine::LevelResult::Win, "", "", "");
  engine::AnalyticsSdk::ProgressionEvent(engine::ProgressionStatus::Complete, level);
  EventManager::Invoke(GameStatesEM::EndGame);
}

// Runs inside RecordWin's transaction. A table that cannot be read, or that does not name the
// level, is logged and gives an empty reward, so RecordWin goes on to count the win; an uncaught
// ConfigError would leave it before that.
CurrencyReward Session::PayWinReward(const std::string& level) {
  std::optional<CurrencyReward> reward;
  try {
    reward = WinRewardsConfig::Instance().RewardFor(level);
  } catch (const ConfigError& error) {
    engine::Log::Error("{} won, but the win rewards cannot be read, so it pays nothing: {}", level,
                       error.what());
    return {};
  }
  if (!reward) {
    engine::Log::Error(
        "{} won, but Configs/WinRewardsConfig names no reward for it; it pays "
        "nothing",
        level);
    return {};
  }
  reward->TakeReward();
  return *reward;
}

// Each flag is cleared before its popup opens. If opening the win makes something hold time again,
// OpenLosePopup sets its own flag anew and the loss waits for the next resume.
void Session::OpenWaitingResults() {
  if (std::exchange(winWaiting_, false)) OpenWinPopup();
  if (std::exchange(lossWaiting_, false)) OpenLosePopup();
}

void Session::SpawnLevelSample() {
  if (sessionLevel) sessionLevel->SpawnSample();
}

void Session::GameSetup() {
  if (sessionLevel) sessionLevel->InitLevel();
}

// Play slows to a tenth of normal speed here; it stands still only while something holds time_.
void Session::TimeStop() {
  time_.SetScale(0.1f);
}

void Session::TimeResume() {
  time_.SetScale(1);
}

void Session::TimeHalf() {
  time_.SetScale(0.5f);
}

}  // namespace flockguard
