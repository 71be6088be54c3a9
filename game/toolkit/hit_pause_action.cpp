#include "game/toolkit/hit_pause_action.h"

#include "engine/core/time.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(HitPauseAction) {
  type.Field("_framesToPause", &HitPauseAction::framesToPause);
}

void HitPauseAction::Fire() {
  // An inactive action gets no Update to end the pause with.
  if (framesToPause <= 0 || !isActiveAndEnabled()) return;
  if (!pausing_) foundScale_ = engine::Time::timeScale();
  pausing_ = true;
  engine::Time::set_timeScale(0);
  // Counted in frames, not in Updates, so the pause is as long whether it was fired before or
  // after this component's Update of the frame: time advances at the start of a frame, so frames
  // fired + 1 to fired + `_framesToPause` stand still.
  resumeFrame_ = engine::Time::frameCount() + framesToPause;
}

void HitPauseAction::Update() {
  if (!pausing_) return;
  if (engine::Time::timeScale() != 0) {
    pausing_ = false;
    return;
  }
  if (engine::Time::frameCount() >= resumeFrame_) Resume();
}

void HitPauseAction::OnDisable() {
  if (pausing_ && engine::Time::timeScale() == 0) Resume();
  pausing_ = false;
}

void HitPauseAction::Resume() {
  pausing_ = false;
  engine::Time::set_timeScale(foundScale_);
}

}  // namespace flockguard
