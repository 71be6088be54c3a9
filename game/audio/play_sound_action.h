#pragma once

#include <string>

#include "game/actions/action_base.h"

namespace flockguard {

// Plays the sound `clipName` through SoundPlayer. With `notWhilePlaying` a Fire while the sound
// still plays is dropped, so that an event repeated faster than the clip (a looping animation's)
// makes one steady sound.
class PlaySoundAction : public ActionBase {
  FG_REFLECTED(PlaySoundAction, ActionBase)

 public:
  std::string clipName;
  bool notWhilePlaying = false;

  void Fire() override;
};

}  // namespace flockguard
