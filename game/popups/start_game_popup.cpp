/*
 * Waits for the first press that belongs to the level and then closes itself. Update reads the
 * pointer each frame and IsPressOnTheLevel decides, first by the stack of open popups, then by
 * what the press hit in the UI. The button handlers go through GameScreen and do nothing beyond
 * the click sound when there is none.
 */
#include "game/popups/start_game_popup.h"

#include <string>

#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/input/primary_pointer.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/audio/sound_player.h"
#include "game/popups/game_screen.h"
#include "game/popups/skins_popup.h"
#include "game/session/level_progress_bar.h"
#include "game/ui/base_screen.h"

namespace flockguard {

FG_DEFINE_TYPE(StartGamePopup) {
  type.Field("levelLabel", &StartGamePopup::levelLabel)
      .Field("levelProgressBar", &StartGamePopup::levelProgressBar)
      .Field("OpenQuestButton", &StartGamePopup::openQuestButton)
      .Field("OpenStickyFactorButton", &StartGamePopup::openStickyFactorButton)
      .Field("OpenSkinButton", &StartGamePopup::openSkinButton)
      .Method("OpenSettings", &StartGamePopup::OpenSettings)
      .Method("OpenSkinPopup", &StartGamePopup::OpenSkinPopup);
}

void StartGamePopup::OnAwake() {
  instance_ = this;
}

void StartGamePopup::OnStart() {
  if (levelProgressBar) levelProgressBar->InitSettings();
  // The active scene's build index serves as the level number: index 3 reads "LEVEL 3".
  if (levelLabel)
    levelLabel->text =
        "LEVEL " + std::to_string(engine::SceneManager::GetActiveScene().buildIndex());
  // Quests and the sticky factor are not in the game: their buttons lead nowhere.
  for (const engine::Ref<engine::GameObject>& button : {openStickyFactorButton, openQuestButton}) {
    if (button) button->SetActive(false);
  }
}

void StartGamePopup::Update() {
  const engine::PrimaryPointer pointer = engine::PrimaryPointer::Read();
  if (pointer.down && IsPressOnTheLevel(pointer.position)) FastClose();
}

bool StartGamePopup::IsPressOnTheLevel(const engine::Vector2& screenPoint) const {
  // A popup opened from this one takes the presses while it stands above it.
  if (const BaseScreen* screen = ParentScreen()) {
    const auto& popups = screen->CurrentPopups();
    // Searches from the end of the list and skips empty entries, so the last live popup decides.
    // With the skins popup opened after this one, it is met first and the press is refused.
    for (auto it = popups.rbegin(); it != popups.rend(); ++it) {
      if (const Popup* popup = it->get()) {
        if (popup != this) return false;
        break;
      }
    }
  }
  // Without an event system there is no UI to hit, so the press counts.
  if (!engine::EventSystem::HasCurrent()) return true;
  // One of its own buttons: a selectable between the hit and this popup. Its background's button
  // is not one (that press is on the level).
  const engine::Graphic* hit = engine::EventSystem::Current().Raycast(screenPoint);
  bool onSelectable = false;
  for (const engine::Transform* at = hit ? &hit->transform() : nullptr; at != nullptr;
       at = at->parent()) {
    // Tested before the selectable lookup, which leaves this popup's own object out. An icon
    // inside a button climbs icon, button, popup and returns false; a hit on the popup's own
    // graphic returns true at once.
    if (at == &transform()) return !onSelectable;
    onSelectable = onSelectable || at->gameObject().GetComponent<engine::Selectable>() != nullptr;
  }
  // Reached when nothing was hit or the hit lies outside this popup.
  return true;
}

void StartGamePopup::OpenSettings() {
  SoundPlayer::PlaySoundFx("Click");
  if (GameScreen* screen = GameScreen::Instance()) screen->Settings();
}

void StartGamePopup::OpenSkinPopup() {
  SoundPlayer::PlaySoundFx("Click");
  if (GameScreen* screen = GameScreen::Instance())
    screen->OpenPopup<SkinsPopup>("SkinsPopup", {}, {}, true, false);
}

}  // namespace flockguard
