#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_backend.h"

namespace engine {

// Sound through SDL2_mixer: one mixer channel per voice channel, clips decoded into chunks on
// first play. Supports WAV and OGG (whatever SDL_mixer was built with).
class SdlAudioBackend final : public AudioBackend {
 public:
  // Null, with `error` set, when no audio device opens.
  static std::unique_ptr<SdlAudioBackend> Open(std::string& error);
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  std::string_view name() const override { return "sdl"; }
  void Start(int channel, const AudioClip& clip, bool loop, float volume) override;
  void Stop(int channel) override;
  void Pause(int channel) override;
  void Resume(int channel) override;
  void SetVolume(int channel, float volume) override;
  void ContinueLoop(int channel, const AudioClip& clip, float volume) override;

  // The device is playing something on `channel` (tests and diagnostics).
  bool IsSounding(int channel) const;

 private:
  SdlAudioBackend() = default;
  void EnsureChannel(int channel);

  int allocatedChannels_ = 0;
};

}  // namespace engine
