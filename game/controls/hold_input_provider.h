#pragma once

#include "game/controls/tap_input_provider.h"

namespace flockguard {

// A tap gives the tap impulse, and one more on a short release; a press held longer than
// `minumumTapDuration` adds Sensetivity x the hold multiplier every frame instead, until the
// release drops the value to 0.
class HoldInputProvider final : public TapInputProvider {
  FG_REFLECTED(HoldInputProvider, TapInputProvider)

 public:
  float GetHoldMultiplier() const { return holdSensetivityMultiplier_; }
  void SetHoldMultiplier(float multiplier) { holdSensetivityMultiplier_ = multiplier; }
  bool IsHeld() const { return isHeld_; }

  void ClearInput() override;

 protected:
  void Step() override;

 private:
  float holdSensetivityMultiplier_ = 1;
  bool isHeld_ = false;
  float pressedTime_ = 0;
};

}  // namespace flockguard
