/*
 * Handles the answers to the consent popup. Opening the terms leaves the popup up, so the player
 * can read them and still choose; only Accept saves and closes.
 */
#include "game/popups/license_popup.h"

#include "engine/platform/application.h"
#include "engine/reflect/type_builder.h"
#include "game/audio/sound_player.h"
#include "game/persistence/save_system.h"

namespace flockguard {

FG_DEFINE_TYPE(LicensePopup) {
  type.Field("URL", &LicensePopup::url)
      .Method("OpenURL", &LicensePopup::OpenURL)
      .Method("Accept", &LicensePopup::Accept)
      .Method("Exit", &LicensePopup::Exit);
}

void LicensePopup::OpenURL() {
  SoundPlayer::PlaySoundFx("Click");
  engine::Application::OpenURL(url);
}

void LicensePopup::Accept() {
  SoundPlayer::PlaySoundFx("Click");
  // Saved before Close, so the consent is recorded by the time the popup goes away.
  SaveSystem::Save(LicenseAcceptKey, 1);
  Close();
}

void LicensePopup::Exit() {
  engine::Application::Quit();
}

}  // namespace flockguard
