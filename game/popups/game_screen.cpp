/*
 * Turns events of the game flow into popups and level restarts. Awake makes this screen the
 * default and subscribes four handlers, and disp_ holds those subscriptions until OnDestroy.
 * Start, lose and win go through Instance(), so they open on whichever GameScreen is the default
 * at that moment, while the remaining popups open on the screen they are called on.
 */
#include "game/popups/game_screen.h"

#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"
#include "game/audio/sound_player.h"
#include "game/framework/event_manager.h"
#include "game/framework/main_enum_event.h"
#include "game/framework/popups_enum.h"
#include "game/popups/lose_popup.h"
#include "game/popups/pause_popup.h"
#include "game/popups/settings_popup.h"
#include "game/popups/start_game_popup.h"
#include "game/popups/tutorial_popup.h"
#include "game/popups/win_popup.h"
#include "game/session/session.h"
#include "game/session/session_level.h"

namespace flockguard {

FG_DEFINE_TYPE(GameScreen) {
  type.Method("OpenStartGame", &GameScreen::OpenStartGame)
      .Method("OpenLosePopup", &GameScreen::OpenLosePopup)
      .Method("Settings", &GameScreen::Settings)
      .Method("Pause", &GameScreen::Pause)
      .Method("OpenTutorial", &GameScreen::OpenTutorial);
}

void GameScreen::Awake() {
  // Set before subscribing, because the popup handlers find their screen through Instance().
  SetDefaultScreen(this);
  AddTo(EventManager::Add(PopupsEnum::OpenStartGame,
                          EventCallback<>::Bind(*this, &GameScreen::OpenStartGame)),
        disp_);
  AddTo(EventManager::Add(PopupsEnum::OpenLosePopup,
                          EventCallback<>::Bind(*this, &GameScreen::OpenLosePopup)),
        disp_);
  AddTo(EventManager::Add<CurrencyReward>(
            PopupsEnum::OpenWinPopup,
            EventCallback<const CurrencyReward&>::Bind(*this, &GameScreen::OpenWinPopup)),
        disp_);
  // RestartLevel is static and uses no screen, so it is passed directly instead of being bound to
  // this object.
  AddTo(EventManager::Add(MainEnumEvent::Restart, EventCallback<>(&GameScreen::RestartLevel)),
        disp_);
}

void GameScreen::OnDestroy() {
  // Three of the callbacks are bound to this object, so their subscriptions must not outlive it.
  disp_.Dispose();
}

void GameScreen::OpenStartGame() {
  // Instance() is null when the default screen is not a GameScreen; the event then opens nothing.
  if (GameScreen* screen = Instance())
    screen->OpenPopup<StartGamePopup>("StartGamePopup", {}, {}, true, false);
}

void GameScreen::OpenLosePopup() {
  if (GameScreen* screen = Instance())
    screen->OpenPopup<LosePopup>("LosePopup", {}, {}, true, false);
}

void GameScreen::OpenWinPopup(const CurrencyReward& reward) {
  if (GameScreen* screen = Instance()) {
    screen->OpenPopup<WinPopup>(
        "WinPopup", [reward](WinPopup& popup) { popup.Initialize(reward); }, {}, true, false);
  }
}

void GameScreen::Settings() {
  SoundPlayer::PlaySoundFx("Click");
  OpenPopup<SettingsPopup>("SettingsPopup", {}, {}, false, false);
}

void GameScreen::Pause() {
  OpenPopup<PausePopup>("PausePopup", {}, {}, true, false);
}

void GameScreen::OpenTutorial() {
  OpenPopup<TutorialPopup>("TutorialPopup", {}, {}, true, false);
}

void GameScreen::RestartLevel() {
  // A missing session and a session without a level both give null here, and both end in the
  // logged error below.
  SessionLevel* level = Session::Instance() != nullptr ? Session::Instance()->Level() : nullptr;
  if (level == nullptr) {
    engine::Log::Error(
        "GameScreen: \"Restart\" was raised but there is no session level to restart");
    return;
  }
  level->RestartLevel();
}

}  // namespace flockguard
