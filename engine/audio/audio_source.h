#pragma once

#include <memory>

#include "engine/audio/audio_mixer.h"
#include "engine/core/behaviour.h"

namespace engine {

class AudioClip;

// Plays a clip through the current AudioMixer. With playOnAwake it starts each time it is
// enabled; disabling or destroying it stops it.
class AudioSource : public Behaviour {
  FG_REFLECTED(AudioSource, Behaviour)

 public:
  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // Stops what was playing.
  void set_clip(std::shared_ptr<AudioClip> clip);
  float volume() const { return volume_; }
  // Clamped to 0..1.
  void set_volume(float volume);
  bool loop() const { return loop_; }
  void set_loop(bool loop);
  bool mute() const { return mute_; }
  void set_mute(bool mute);
  bool playOnAwake = true;

  // From the start, also when already playing.
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  // Playing and not paused.
  bool isPlaying() const;
  // Seconds into the clip.
  float time() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  float EffectiveVolume() const { return mute_ ? 0.0f : volume_; }
  // Null, with a warning the first time, when no mixer exists.
  AudioMixer* Mixer() const;

  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  AudioMixer::VoiceId voice_ = 0;
  mutable bool warnedNoMixer_ = false;
};

}  // namespace engine
