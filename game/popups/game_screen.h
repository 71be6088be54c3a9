#pragma once

#include "engine/core/ref.h"
#include "game/framework/event_disposal.h"
#include "game/meta/currency_reward.h"
#include "game/ui/base_screen.h"

namespace flockguard {

// The screen of the level scenes. Answers the popup events of the game flow (PopupsEnum), and
// "Restart" by restarting the level, from its creation until it is destroyed.
class GameScreen final : public BaseScreen {
  FG_REFLECTED(GameScreen, BaseScreen)

 public:
  // The last one created, which is also the default screen; never cleared.
  static GameScreen* Instance() { return dynamic_cast<GameScreen*>(DefaultScreen()); }

  void Awake() override;
  void OnDestroy() override;

  // These three open on Instance(), whichever screen they are called on.
  void OpenStartGame();
  void OpenLosePopup();
  // The win popup gets `reward` through its Initialize.
  void OpenWinPopup(const CurrencyReward& reward);
  // Plays "Click", then opens the settings popup on this screen; a tap on its background closes
  // it.
  void Settings();
  // Opens the pause popup on this screen, for the level's pause button; it stays until its own
  // buttons close it.
  void Pause();
  // Opens the tutorial popup on this screen, for a level's tutorial steps to call; the next press
  // ends it, a tap on its background does nothing more.
  void OpenTutorial();

 private:
  static void RestartLevel();

  EventDisposal disp_;
};

}  // namespace flockguard
