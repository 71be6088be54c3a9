// The build without SDL2_mixer (FG_AUDIO_DEVICE off): every mixer plays silent.
#include "engine/audio/audio_device.h"

namespace engine {

std::unique_ptr<AudioBackend> OpenAudioDevice(std::string& error) {
  error = "this build has no audio device";
  return nullptr;
}

}  // namespace engine
