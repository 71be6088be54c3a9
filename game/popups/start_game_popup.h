#pragma once

#include "engine/core/ref.h"
#include "game/ui/popup.h"

namespace engine {
class Text;
}

namespace flockguard {

class LevelProgressBar;

// The popup shown before play ("StartGamePopup"). Its template holds the game time while it
// exists (GameTimeHold); the first press of the primary pointer closes it at once. Quests, the
// sticky factor and the skins shop are not part of the game yet, so their three buttons are hidden.
class StartGamePopup final : public Popup {
  FG_REFLECTED(StartGamePopup, Popup)

 public:
  // The last one created; stays set after it is destroyed.
  static StartGamePopup* Instance() { return instance_.get(); }

  void Update() override;

  // Plays "Click", then GameScreen::Settings (which plays it again).
  void OpenSettings();

  engine::Ref<engine::Text> levelLabel;
  engine::Ref<LevelProgressBar> levelProgressBar;
  engine::Ref<engine::GameObject> openQuestButton;
  engine::Ref<engine::GameObject> openStickyFactorButton;
  engine::Ref<engine::GameObject> openSkinButton;

 protected:
  void OnAwake() override;
  void OnStart() override;

 private:
  static inline engine::Ref<StartGamePopup> instance_;
};

}  // namespace flockguard
