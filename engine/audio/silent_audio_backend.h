#pragma once

#include "engine/audio/audio_backend.h"

namespace engine {

// No device: headless runs, tests, and machines where no audio device opens. The mixer's voice
// clocks still run, so sources report playing for their clips' lengths and loop.
class SilentAudioBackend final : public AudioBackend {
 public:
  std::string_view name() const override { return "silent"; }
  void Start(int, const AudioClip&, bool, float) override {}
  void Stop(int) override {}
  void Pause(int) override {}
  void Resume(int) override {}
  void SetVolume(int, float) override {}
  void ContinueLoop(int, const AudioClip&, float) override {}
};

}  // namespace engine
