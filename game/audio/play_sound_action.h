#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace flockguard {

// A designer-wired effect: Fire plays the sound `clipName` through SoundPlayer.
class PlaySoundAction : public engine::Behaviour {
  FG_REFLECTED(PlaySoundAction, engine::Behaviour)

 public:
  std::string clipName;

  void Fire();
};

}  // namespace flockguard
