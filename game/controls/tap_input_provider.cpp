/*
 * Gives value_ a short timed push on each press. Step reacts only to the frame the pointer goes
 * down; the routine then raises value_ frame by frame and clears the input at the end.
 */
#include "game/controls/tap_input_provider.h"

#include "engine/core/time.h"
#include "engine/input/primary_pointer.h"
#include "engine/reflect/type_builder.h"
#include "game/input/input_config.h"

namespace flockguard {

FG_DEFINE_TYPE(TapInputProvider) {
  type.Field("minumumTapDuration", &TapInputProvider::minumumTapDuration_)
      .Field("_tapSensetivityMultiplier", &TapInputProvider::tapSensetivityMultiplier_);
}

void TapInputProvider::Step() {
  if (!engine::PrimaryPointer::Read().down) return;
  isPointerDown_ = true;
  OnTap();
}

void TapInputProvider::OnTap() {
  StopTap();
  impulse_ = StartRoutine(Impulse());
}

void TapInputProvider::StopTap() {
  if (impulse_ != 0) StopRoutine(impulse_);
  impulse_ = 0;
}

engine::Routine TapInputProvider::Impulse() {
  const float step = InputConfig::Instance().sensetivity * tapSensetivityMultiplier_;
  // With the default 0.1 and frames of 0.03 s, four steps are added, at 0, 0.03, 0.06 and 0.09.
  for (float elapsed = 0; elapsed < minumumTapDuration_; elapsed += engine::Time::deltaTime()) {
    value_ += step;
    co_await engine::NextFrame{};
  }
  // Forgets the id before ending, so a later StopTap does not stop a finished routine.
  impulse_ = 0;
  ClearInput();
}

}  // namespace flockguard
