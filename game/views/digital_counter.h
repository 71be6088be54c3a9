#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/views/counter_view_base.h"

namespace engine {
class Text;
}

namespace flockguard {

// A counter that rolls: each frame its shown value moves by `_step` towards the value asked
// for, never past it. Every UpdateValue starts one more stepping routine, and all of them step
// towards the latest value, so quick successive updates roll faster.
class DigitalCounter final : public CounterViewBase {
  FG_REFLECTED(DigitalCounter, CounterViewBase)

 public:
  void Awake() override;
  void OnEnable() override;

  // Rolls from the shown value to `value`; a hidden counter, which cannot roll, jumps there.
  void UpdateValue(int value) override;
  // Shows `value` at once, ending any roll.
  void UpdateValueInstantly(int value);

  int CurrentValue() const { return currentValue_; }
  int TargetValue() const { return targetValue_; }

 private:
  engine::Routine StepTowardsTarget();
  void StepOnce();
  void Show();

  engine::Ref<engine::Text> target_;
  std::string format_ = "000000";
  int step_ = 1;
  bool trimZeros_ = false;
  int currentValue_ = 0;
  int targetValue_ = 0;
};

}  // namespace flockguard
