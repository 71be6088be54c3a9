/*
 * Static front for sound requests: they go to the registered SoundSystem, held by a Ref so that a
 * destroyed system counts as none. The switches are kept in the preference store, not here.
 * Setting one does not raise the events, so effects already playing follow a change only once
 * InvokeEvents is called.
 */
#include "game/audio/sound_player.h"

#include <algorithm>
#include <cctype>

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "game/audio/background_music.h"
#include "game/audio/sound_system.h"
#include "game/audio/stored_switch.h"

namespace flockguard {
namespace {

bool IsBlank(std::string_view name) {
  // all_of is true for an empty range, so an empty name counts as blank. The cast is needed
  // because isspace is undefined for negative char values, which non-ASCII bytes may have.
  return std::all_of(name.begin(), name.end(),
                     [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace

SoundEvent& SoundPlayer::UpdateSound() {
  // Built on first use, so it exists for whichever code subscribes first.
  static SoundEvent event;
  return event;
}

SoundEvent& SoundPlayer::UpdateMusic() {
  static SoundEvent event;
  return event;
}

void SoundPlayer::PlaySoundFx(std::string_view soundName) {
  if (IsBlank(soundName)) return;
  if (SoundSystem* system = LiveSystem()) system->PlaySoundFx(soundName);
}

void SoundPlayer::PlayLoopFX(std::string_view soundName) {
  if (IsBlank(soundName)) return;
  if (SoundSystem* system = LiveSystem()) system->PlayLoopFx(soundName);
}

void SoundPlayer::StopLoopFX(std::string_view soundName) {
  if (IsBlank(soundName)) return;
  if (SoundSystem* system = LiveSystem()) system->StopLoop(soundName);
}

void SoundPlayer::PlayNotRepeatSoundFx(std::string_view soundName) {
  if (SoundSystem* system = LiveSystem()) system->PlayNotRepeatSoundFx(soundName);
}

void SoundPlayer::PlayNotPlaying(std::string_view soundName) {
  if (SoundSystem* system = LiveSystem()) system->PlayNotPlaying(soundName);
}

void SoundPlayer::PlayCoroSoundFX(std::string_view name, std::function<void()> onComplete) {
  if (SoundSystem* system = LiveSystem()) {
    system->PlayEndAction(name, std::move(onComplete));
  } else if (onComplete) {
    // Without a system the callback runs at once, so a caller waiting for it is not left hanging.
    onComplete();
  }
}

const SoundContainer* SoundPlayer::GetContainer(std::string_view name) {
  SoundSystem* system = LiveSystem();
  return system != nullptr ? system->GetRandomSound(name) : nullptr;
}

bool SoundPlayer::SoundEnabled() {
  return StoredSwitch::Read(SoundActiveKey);
}

void SoundPlayer::SetSoundEnabled(bool enabled) {
  StoredSwitch::Write("SoundPlayer", SoundActiveKey, enabled);
}

bool SoundPlayer::MusicEnabled() {
  return StoredSwitch::Read(MusicActiveKey);
}

void SoundPlayer::SetMusicEnabled(bool enabled) {
  StoredSwitch::Write("SoundPlayer", MusicActiveKey, enabled);
  // Applied to the live music directly, without waiting for InvokeEvents. Music objects made later
  // read the stored value in their Awake.
  if (BackgroundMusic* music = BackgroundMusic::Instance()) {
    if (engine::AudioSource* source = music->audioSource()) source->set_mute(!enabled);
  }
}

void SoundPlayer::InvokeEvents() {
  UpdateMusic().Invoke();
  UpdateSound().Invoke();
}

void SoundPlayer::Initialize() {
  // Finding no world or no system also clears an earlier registration.
  soundSystem_ = engine::World::HasCurrent() ? engine::FindObjectOfType<SoundSystem>() : nullptr;
}

void SoundPlayer::Initialize(SoundSystem& system) {
  // The latest call wins, so a system that wakes up later replaces the one before it.
  soundSystem_ = &system;
}

}  // namespace flockguard
