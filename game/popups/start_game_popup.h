#pragma once

#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "game/ui/popup.h"

namespace engine {
class Text;
}

namespace flockguard {

class LevelProgressBar;

// The popup shown before play ("StartGamePopup"). Its template holds the game time while it
// exists (GameTimeHold), so the level stays frozen under any popup opened from it; the first
// press on the level itself closes it at once and play starts. A press on one of its buttons, or
// while a popup opened from it stands above it, is not one. Quests and the sticky factor are not
// part of the game yet, so their buttons are hidden; the skin button opens the skins popup.
class StartGamePopup final : public Popup {
  FG_REFLECTED(StartGamePopup, Popup)

 public:
  // The last one created; stays set after it is destroyed.
  static StartGamePopup* Instance() { return instance_.get(); }

  void Update() override;

  // Plays "Click", then GameScreen::Settings (which plays it again).
  void OpenSettings();
  // Plays "Click", then opens "SkinsPopup" on the game screen; only its own buttons close it.
  void OpenSkinPopup();

  engine::Ref<engine::Text> levelLabel;
  engine::Ref<LevelProgressBar> levelProgressBar;
  engine::Ref<engine::GameObject> openQuestButton;
  engine::Ref<engine::GameObject> openStickyFactorButton;
  engine::Ref<engine::GameObject> openSkinButton;

 protected:
  void OnAwake() override;
  void OnStart() override;

 private:
  bool IsPressOnTheLevel(const engine::Vector2& screenPoint) const;

  static inline engine::Ref<StartGamePopup> instance_;
};

}  // namespace flockguard
