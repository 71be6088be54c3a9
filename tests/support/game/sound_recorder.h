#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace flockguard {
class SoundFx;
}

namespace flockguard::test {

// The shipped sound table played into the current world, as the loading scene's sound system
// plays it through every level, and what it was asked to play: a level started on its own has
// no sound system, so a test makes one to hear it.
class SoundRecorder {
 public:
  // Makes the sound system from the content's SoundConfig and sound object template, kept across
  // scene loads. Throws when they do not load.
  SoundRecorder();

  // The clips (file names without folder and extension, "win") of the sound objects made since
  // the last call, in the order they were made.
  std::vector<std::string> NewSounds();

 private:
  std::vector<engine::Ref<SoundFx>> heard_;
};

}  // namespace flockguard::test
