/*
 * Ties a component's clip, volume, loop and mute settings to one voice of the current AudioMixer.
 * voice_ is the only link: 0 means no voice, and an id may outlast its voice, in which case the
 * mixer ignores it. The volume, loop and mute setters store their value and also pass it to a live
 * voice, so it holds now and for the next Play. Enabling may start a voice, and disabling stops
 * it.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/log/log.h"
#include "engine/reflect/codecs.h"
#include "engine/reflect/type_builder.h"

namespace engine {

// Properties go through the setters, so a volume set by reflection is clamped too; playOnAwake is
// a plain field, read only in OnEnable.
FG_DEFINE_TYPE(AudioSource) {
  type.Property("clip", &AudioSource::clip, &AudioSource::set_clip)
      .Property("volume", &AudioSource::volume, &AudioSource::set_volume)
      .Property("loop", &AudioSource::loop, &AudioSource::set_loop)
      .Property("mute", &AudioSource::mute, &AudioSource::set_mute)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Method("Play", &AudioSource::Play)
      .Method("Stop", &AudioSource::Stop)
      .Method("Pause", &AudioSource::Pause)
      .Method("UnPause", &AudioSource::UnPause);
}

AudioMixer* AudioSource::Mixer() const {
  if (AudioMixer::HasCurrent()) return &AudioMixer::Current();
  // The flag is never reset, so each source warns once at most.
  if (!warnedNoMixer_) {
    warnedNoMixer_ = true;
    Log::Warning("AudioSource of '{}' plays nothing: no AudioMixer exists", name());
  }
  return nullptr;
}

void AudioSource::set_clip(std::shared_ptr<AudioClip> clip) {
  // Setting the same clip again leaves it playing.
  if (clip == clip_) return;
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::set_volume(float volume) {
  // NaN and infinities become 1, as clamp would let NaN through; 1.7 becomes 1 and -0.5 becomes 0.
  volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
  if (voice_ != 0 && AudioMixer::HasCurrent())
    AudioMixer::Current().SetVolume(voice_, EffectiveVolume());
}

void AudioSource::set_loop(bool loop) {
  loop_ = loop;
  if (voice_ != 0 && AudioMixer::HasCurrent()) AudioMixer::Current().SetLoop(voice_, loop);
}

// Muting only sends volume 0: the voice's clock runs on, so unmuting is heard further into the
// clip.
void AudioSource::set_mute(bool mute) {
  mute_ = mute;
  if (voice_ != 0 && AudioMixer::HasCurrent())
    AudioMixer::Current().SetVolume(voice_, EffectiveVolume());
}

void AudioSource::Play() {
  if (clip_ == nullptr) {
    Log::Warning("AudioSource of '{}' has no clip to play", name());
    return;
  }
  AudioMixer* mixer = Mixer();
  if (mixer == nullptr) return;
  // Play takes a new voice each time, so the old one is stopped first; an id of 0 or of an ended
  // voice does nothing here.
  mixer->Stop(voice_);
  voice_ = mixer->Play(clip_, loop_, EffectiveVolume());
}

void AudioSource::Stop() {
  if (voice_ != 0 && AudioMixer::HasCurrent()) AudioMixer::Current().Stop(voice_);
  voice_ = 0;
}

void AudioSource::Pause() {
  if (voice_ != 0 && AudioMixer::HasCurrent()) AudioMixer::Current().Pause(voice_);
}

void AudioSource::UnPause() {
  if (voice_ != 0 && AudioMixer::HasCurrent()) AudioMixer::Current().Resume(voice_);
}

bool AudioSource::isPlaying() const {
  return voice_ != 0 && AudioMixer::HasCurrent() && AudioMixer::Current().IsPlaying(voice_);
}

float AudioSource::time() const {
  return voice_ != 0 && AudioMixer::HasCurrent() ? AudioMixer::Current().TimeOf(voice_) : 0.0f;
}

void AudioSource::OnEnable() {
  // Checking the clip here keeps a source without one from logging Play's warning each time it is
  // enabled.
  if (playOnAwake && clip_ != nullptr) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

}  // namespace engine
