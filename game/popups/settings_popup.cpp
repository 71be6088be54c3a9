#include "game/popups/settings_popup.h"

#include "engine/platform/application.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/audio/sound_player.h"
#include "game/audio/vibration.h"
#include "game/persistence/save_system.h"

namespace flockguard {
namespace {

// Plays "Click"; the switch the player set: the toggle's state, or `value` without a toggle.
bool Clicked(const engine::Ref<engine::Toggle>& toggle, bool value) {
  SoundPlayer::PlaySoundFx("Click");
  return toggle ? toggle->isOn() : value;
}

void Restore(std::string_view key, const engine::Ref<engine::Toggle>& toggle) {
  // Showing the stored state is not a change by the player: nothing is played or stored.
  if (toggle) toggle->SetIsOnWithoutNotify(SaveSystem::Load(key, 1) == 1);
}

}  // namespace

FG_DEFINE_TYPE(SettingsPopup) {
  type.Field("_soundToggle", &SettingsPopup::soundToggle)
      .Field("_musicToggle", &SettingsPopup::musicToggle)
      .Field("_vibrationToggle", &SettingsPopup::vibrationToggle)
      .Field("_scoreText", &SettingsPopup::scoreText)
      .Field("_buildVersionText", &SettingsPopup::buildVersionText)
      .Field("_bundleVersionText", &SettingsPopup::bundleVersionText)
      .Method("SetSound", &SettingsPopup::SetSound)
      .Method("SetMusic", &SettingsPopup::SetMusic)
      .Method("SetVibration", &SettingsPopup::SetVibration);
}

void SettingsPopup::OnAwake() {
  if (buildVersionText) buildVersionText->text = "Build version: " + engine::Application::version();
  if (bundleVersionText) bundleVersionText->gameObject().SetActive(false);
}

void SettingsPopup::OnStart() {
  Restore(SoundStateKey, soundToggle);
  Restore(MusicStateKey, musicToggle);
  if (vibrationToggle) vibrationToggle->SetIsOnWithoutNotify(Vibration::VibrationEnabled());
}

// The popup keeps its own keys for the toggles; the sound player's switches are what mute.
void SettingsPopup::SetSound(bool value) {
  const bool on = Clicked(soundToggle, value);
  SaveSystem::Save(SoundStateKey, on ? 1 : 0);
  SoundPlayer::SetSoundEnabled(on);
}

void SettingsPopup::SetMusic(bool value) {
  const bool on = Clicked(musicToggle, value);
  SaveSystem::Save(MusicStateKey, on ? 1 : 0);
  SoundPlayer::SetMusicEnabled(on);
}

void SettingsPopup::SetVibration(bool value) {
  Vibration::SetVibrationEnabled(Clicked(vibrationToggle, value));
}

}  // namespace flockguard
