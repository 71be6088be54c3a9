#pragma once

#include <cstdint>

#include "game/actions/action_base.h"

namespace flockguard {

// Stops game time for `_framesToPause` frames, then gives back the time scale it found: a pause
// under a popup that froze time keeps it frozen, one in slow motion goes back to slow motion. A
// fire during a pause, of this action or another, starts it over and keeps the scale found first.
// Should anything else set the time scale meanwhile (a popup freezing time, a slow motion), that
// setting stands and the pause is over. A pause whose action goes away (its object destroyed or
// inactive) ends at once.
class HitPauseAction : public ActionBase {
  FG_REFLECTED(HitPauseAction, ActionBase)

 public:
  void Fire() override;
  void Update() override;
  void OnDisable() override;

  int framesToPause = 5;

 private:
  bool IsTimeStillItsOwn() const;
  void Resume();

  // The pause that set the time scale last; it reads null once that action is gone.
  static inline engine::Ref<HitPauseAction> standing_;

  bool pausing_ = false;
  float foundScale_ = 1;
  // The time scale's set count once this pause set it: another count means someone else set it.
  std::uint64_t ownSet_ = 0;
  // The first frame that runs at the found scale again.
  std::int64_t resumeFrame_ = 0;
};

}  // namespace flockguard
