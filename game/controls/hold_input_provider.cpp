/*
 * Sorts each press into tap or hold by its accumulated time, then changes value_ accordingly. The
 * order within Step matters: press, timing, release, then the hold's gain.
 */
#include "game/controls/hold_input_provider.h"

#include "engine/core/time.h"
#include "engine/input/primary_pointer.h"
#include "engine/reflect/type_builder.h"
#include "game/input/input_config.h"

namespace flockguard {

FG_DEFINE_TYPE(HoldInputProvider) {
  type.Field("_holdSensetivityMultiplier", &HoldInputProvider::holdSensetivityMultiplier_);
}

void HoldInputProvider::ClearInput() {
  TapInputProvider::ClearInput();
  isHeld_ = false;
}

void HoldInputProvider::Step() {
  const engine::PrimaryPointer pointer = engine::PrimaryPointer::Read();
  if (pointer.down) {
    isHeld_ = false;
    isPointerDown_ = true;
    pressedTime_ = 0;
    OnTap();
  }
  if (pointer.held) {
    pressedTime_ += engine::Time::deltaTime();
    // With a threshold of 0.25 s and frames of 0.1 s, the third held frame reaches 0.3 and begins
    // the hold.
    if (pressedTime_ < minumumTapDuration_) return;
    isHeld_ = true;
  }
  if (pointer.up) {
    if (isHeld_) {
      // Clears isHeld_ too, so the release frame adds no gain below.
      ClearInput();
    } else {
      OnTap();
    }
  }
  if (isHeld_) {
    StopTap();
    value_ += InputConfig::Instance().sensetivity * holdSensetivityMultiplier_;
  }
}

}  // namespace flockguard
