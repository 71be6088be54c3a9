#include "game/actions/hit_pause_action.h"

#include "engine/core/time.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(HitPauseAction) {
  type.Field("_framesToPause", &HitPauseAction::framesToPause);
}

void HitPauseAction::Fire() {
  // An inactive action gets no Update to end the pause with.
  if (framesToPause <= 0 || !isActiveAndEnabled()) return;
  // One pause at a time: one fired while another stands time still (barrels blasting together)
  // takes over the scale that one found, rather than finding its 0.
  HitPauseAction* standing = standing_.get();
  const bool paused = standing != nullptr && standing->pausing_ && standing->IsTimeStillItsOwn();
  foundScale_ = paused ? standing->foundScale_ : engine::Time::timeScale();
  if (paused) standing->pausing_ = false;
  standing_ = this;
  pausing_ = true;
  engine::Time::set_timeScale(0);
  ownSet_ = engine::Time::timeScaleSetCount();
  // Counted in frames, not in Updates, so the pause is as long whether it was fired before or
  // after this component's Update of the frame: time advances at the start of a frame, so frames
  // fired + 1 to fired + `_framesToPause` stand still.
  resumeFrame_ = engine::Time::frameCount() + framesToPause;
}

void HitPauseAction::Update() {
  if (!pausing_) return;
  if (!IsTimeStillItsOwn()) {
    pausing_ = false;
    return;
  }
  if (engine::Time::frameCount() >= resumeFrame_) Resume();
}

void HitPauseAction::OnDisable() {
  if (pausing_ && IsTimeStillItsOwn()) Resume();
  pausing_ = false;
}

bool HitPauseAction::IsTimeStillItsOwn() const {
  return engine::Time::timeScaleSetCount() == ownSet_;
}

void HitPauseAction::Resume() {
  pausing_ = false;
  engine::Time::set_timeScale(foundScale_);
}

}  // namespace flockguard
