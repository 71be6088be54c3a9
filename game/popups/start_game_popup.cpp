#include "game/popups/start_game_popup.h"

#include <string>

#include "engine/core/scene_manager.h"
#include "engine/input/primary_pointer.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/text.h"
#include "game/audio/sound_player.h"
#include "game/popups/game_screen.h"
#include "game/session/level_progress_bar.h"

namespace flockguard {

FG_DEFINE_TYPE(StartGamePopup) {
  type.Field("levelLabel", &StartGamePopup::levelLabel)
      .Field("levelProgressBar", &StartGamePopup::levelProgressBar)
      .Field("OpenQuestButton", &StartGamePopup::openQuestButton)
      .Field("OpenStickyFactorButton", &StartGamePopup::openStickyFactorButton)
      .Field("OpenSkinButton", &StartGamePopup::openSkinButton)
      .Method("OpenSettings", &StartGamePopup::OpenSettings);
}

void StartGamePopup::OnAwake() {
  instance_ = this;
}

void StartGamePopup::OnStart() {
  if (levelProgressBar) levelProgressBar->InitSettings();
  if (levelLabel)
    levelLabel->text =
        "LEVEL " + std::to_string(engine::SceneManager::GetActiveScene().buildIndex());
  // Quests, the sticky factor and the skins shop are not in the game: their buttons lead nowhere.
  for (const engine::Ref<engine::GameObject>& button :
       {openStickyFactorButton, openQuestButton, openSkinButton}) {
    if (button) button->SetActive(false);
  }
}

void StartGamePopup::Update() {
  if (engine::PrimaryPointer::Read().down) FastClose();
}

void StartGamePopup::OpenSettings() {
  SoundPlayer::PlaySoundFx("Click");
  if (GameScreen* screen = GameScreen::Instance()) screen->Settings();
}

}  // namespace flockguard
