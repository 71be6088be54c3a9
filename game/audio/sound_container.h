#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/reflect/type_info.h"

namespace flockguard {

// One sound entry of a library: a name, a volume and the clips one of which each request plays.
// A null clip stands for one the designer left empty; it is never played.
struct SoundContainer {
  FG_RECORD(SoundContainer)

  std::string key;
  float volume = 1;
  std::vector<std::shared_ptr<engine::AudioClip>> clips;
};

}  // namespace flockguard
