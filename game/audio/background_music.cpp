#include "game/audio/background_music.h"

#include "engine/audio/audio_source.h"
#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"
#include "game/audio/sound_player.h"

namespace flockguard {

// The music itself is the AudioSource's: nothing more for designers to set here.
FG_DEFINE_TYPE(BackgroundMusic) {}

engine::AudioSource* BackgroundMusic::audioSource() const {
  auto* source = GetComponent<engine::AudioSource>();
  if (source == nullptr)
    engine::Log::Warning("BackgroundMusic of '{}' has no AudioSource to play or mute", name());
  return source;
}

void BackgroundMusic::Awake() {
  instance_ = this;
  if (!SoundPlayer::MusicEnabled()) {
    if (engine::AudioSource* source = audioSource()) source->set_mute(true);
  }
}

}  // namespace flockguard
