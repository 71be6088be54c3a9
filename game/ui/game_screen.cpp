/*
 * Logs each popup request and appends the popup's name to a list; no popup object is made here.
 * The screen that woke last is the shared instance.
 */
#include "game/ui/game_screen.h"

#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(GameScreen) {
  type.Method("OpenStartGame", &GameScreen::OpenStartGame)
      .Method("OpenLosePopup", &GameScreen::OpenLosePopup);
}

void GameScreen::Awake() {
  instance_ = this;
}

void GameScreen::OpenStartGame() {
  Open("StartGamePopup");
}

void GameScreen::OpenLosePopup() {
  Open("LosePopup");
}

void GameScreen::OpenWinPopup(const CurrencyReward&) {
  Open("WinPopup");
}

void GameScreen::Open(std::string popup) {
  engine::Log::Info("GameScreen: {} opens", popup);
  // The move comes after the log line, which still needs the text.
  opened_.push_back(std::move(popup));
}

}  // namespace flockguard
