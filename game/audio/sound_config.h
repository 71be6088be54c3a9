#pragma once

#include <vector>

#include "game/audio/sound_container.h"
#include "game/audio/sound_library.h"
#include "game/framework/object_config.h"

namespace flockguard {

// The game's sound table as a configuration asset. It has no Instance: a SoundSystem refers to
// it, and the registry's list of all configurations loads it by name.
class SoundConfig final : public ObjectConfig<>, public ISoundLibrary {
  FG_REFLECTED(SoundConfig, ObjectConfig<>)

 public:
  const std::vector<SoundContainer>& GetAllSound() const override { return sounds_; }

 private:
  std::vector<SoundContainer> sounds_;
};

}  // namespace flockguard
