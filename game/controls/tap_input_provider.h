#pragma once

#include "engine/core/routine.h"
#include "game/controls/input_provider_base.h"

namespace flockguard {

// A tap gives an impulse: the value rises by Sensetivity x the tap multiplier every frame for
// about `minumumTapDuration` seconds, then drops to 0.
class TapInputProvider : public InputProviderBase<float> {
  FG_REFLECTED(TapInputProvider, engine::Behaviour)

 public:
  float GetTapDuration() const { return minumumTapDuration_; }
  void SetTapDuration(float seconds) { minumumTapDuration_ = seconds; }
  float GetTapMultiplier() const { return tapSensetivityMultiplier_; }
  void SetTapMultiplier(float multiplier) { tapSensetivityMultiplier_ = multiplier; }

 protected:
  void Step() override;
  // Starts the impulse over.
  void OnTap();
  void StopTap();

  float minumumTapDuration_ = 0.1f;

 private:
  engine::Routine Impulse();

  float tapSensetivityMultiplier_ = 1;
  engine::RoutineId impulse_ = 0;
};

}  // namespace flockguard
