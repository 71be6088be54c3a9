#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

class AudioClip;
class World;

enum class AudioOutput {
  Device,  // an SDL2_mixer device; silent when none opens or the build has none
  Silent,  // never a device: headless runs and tests
};

// The world's mixer: voices on channels, one per playing source. Each voice keeps its own clock
// in unscaled time, like a real device (game time scaling does not slow sounds), advanced once a
// frame at FrameStage::Timers; a voice started during a frame starts counting the next frame. A
// voice ends when its clip's length has passed, or goes round when it loops.
class AudioMixer {
 public:
  // 0 is no voice. Ids are never reused, so a stale id controls nothing.
  using VoiceId = std::int64_t;

  // Becomes the current mixer until destroyed.
  explicit AudioMixer(World& world, AudioOutput output = AudioOutput::Device);
  ~AudioMixer();
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  static AudioMixer& Current();
  static bool HasCurrent();

  AudioBackend& backend() { return *backend_; }
  std::string_view backendName() const { return backend_->name(); }

  VoiceId Play(std::shared_ptr<const AudioClip> clip, bool loop, float volume);
  void Stop(VoiceId voice);
  void Pause(VoiceId voice);
  void Resume(VoiceId voice);
  void SetVolume(VoiceId voice, float volume);
  void SetLoop(VoiceId voice, bool loop);

  // Playing and not paused.
  bool IsPlaying(VoiceId voice) const;
  // Seconds into the clip; 0 for an ended voice.
  float TimeOf(VoiceId voice) const;
  // The channel of a live voice (playing or paused).
  std::optional<int> ChannelOf(VoiceId voice) const;
  int channelsInUse() const;

 private:
  struct Voice {
    VoiceId id = 0;
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    bool paused = false;
    float volume = 1;
    double time = 0;
    std::int64_t startFrame = 0;
  };

  void Advance();
  // -1 when the voice has ended or never was.
  int IndexOf(VoiceId voice) const;
  Voice* Find(VoiceId voice);
  const Voice* Find(VoiceId voice) const;
  void Release(int channel);

  World& world_;
  std::unique_ptr<AudioBackend> backend_;
  std::vector<std::optional<Voice>> channels_;
  int stageId_;
  AudioMixer* previous_ = nullptr;
};

}  // namespace engine
