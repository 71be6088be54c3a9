#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_backend.h"

namespace engine {

// The platform's sound device; null, with `error` set, when none opens or the build has none
// (FG_AUDIO_DEVICE off).
std::unique_ptr<AudioBackend> OpenAudioDevice(std::string& error);

}  // namespace engine
