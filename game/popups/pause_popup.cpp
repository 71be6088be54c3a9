/*
 * Turns the pause menu's two buttons into game events. The handlers share one order: the click
 * sound, then the event, then Close(), so the event goes out before closing begins and no state is
 * kept here.
 */
#include "game/popups/pause_popup.h"

#include "engine/reflect/type_builder.h"
#include "engine/ui/text.h"
#include "game/audio/sound_player.h"
#include "game/framework/event_manager.h"
#include "game/framework/main_enum_event.h"

namespace flockguard {

FG_DEFINE_TYPE(PausePopup) {
  type.Field("_coinsCountText", &PausePopup::coinsCountText)
      .Method("Resume", &PausePopup::Resume)
      .Method("Home", &PausePopup::Home);
}

void PausePopup::OnStart() {
  SoundPlayer::PlaySoundFx("Click");
}

void PausePopup::Resume() {
  SoundPlayer::PlaySoundFx("Click");
  EventManager::Invoke(MainEnumEvent::Pause);
  Close();
}

void PausePopup::Home() {
  SoundPlayer::PlaySoundFx("Click");
  EventManager::Invoke(MainEnumEvent::Restart);
  Close();
}

}  // namespace flockguard
