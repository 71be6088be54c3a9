#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace flockguard {

// A designer-wired effect: Fire plays the sound `clipName` through SoundPlayer. With
// `notWhilePlaying` a Fire while the sound still plays is dropped, so that an event repeated
// faster than the clip (a looping animation's) makes one steady sound.
class PlaySoundAction : public engine::Behaviour {
  FG_REFLECTED(PlaySoundAction, engine::Behaviour)

 public:
  std::string clipName;
  bool notWhilePlaying = false;

  void Fire();
};

}  // namespace flockguard
