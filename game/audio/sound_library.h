#pragma once

#include <vector>

#include "game/audio/sound_container.h"

namespace flockguard {

// Where a SoundSystem finds its sound entries. Several entries may share one key.
class ISoundLibrary {
 public:
  virtual ~ISoundLibrary() = default;
  virtual const std::vector<SoundContainer>& GetAllSound() const = 0;
};

}  // namespace flockguard
