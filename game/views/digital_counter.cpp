#include "game/views/digital_counter.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/text.h"
#include "game/framework/numeric_format.h"

namespace flockguard {

FG_DEFINE_TYPE(DigitalCounter) {
  type.Field("_target", &DigitalCounter::target_)
      .Field("_format", &DigitalCounter::format_)
      .Field("_step", &DigitalCounter::step_)
      .Field("_trimZeros", &DigitalCounter::trimZeros_)
      .Field("_currentValue", &DigitalCounter::currentValue_)
      .Field("_targetValue", &DigitalCounter::targetValue_)
      .Method("UpdateValueInstantly", &DigitalCounter::UpdateValueInstantly);
}

void DigitalCounter::Awake() {
  // A step below one would never arrive, or walk away from the target.
  if (step_ < 1) {
    engine::Log::Warning("DigitalCounter on \"{}\": _step {} is below 1; it counts by 1",
                         gameObject().name(), step_);
    step_ = 1;
  }
}

void DigitalCounter::OnEnable() {
  // Deactivation ends the routines; the roll goes on where it stopped.
  if (currentValue_ != targetValue_) StartRoutine(StepTowardsTarget());
}

void DigitalCounter::UpdateValue(int value) {
  if (!isActiveAndEnabled()) {
    UpdateValueInstantly(value);
    return;
  }
  targetValue_ = value;
  StartRoutine(StepTowardsTarget());
}

void DigitalCounter::UpdateValueInstantly(int value) {
  // Running routines find nothing left to do.
  currentValue_ = targetValue_ = value;
  Show();
}

engine::Routine DigitalCounter::StepTowardsTarget() {
  while (currentValue_ != targetValue_) {
    StepOnce();
    Show();
    co_await engine::NextFrame{};
  }
}

void DigitalCounter::StepOnce() {
  // In 64 bits, so that a step near the ends of int cannot overflow.
  const long long current = currentValue_;
  const long long target = targetValue_;
  currentValue_ = static_cast<int>(current < target ? std::min(current + step_, target)
                                                    : std::max(current - step_, target));
}

void DigitalCounter::Show() {
  if (!target_) return;
  std::string digits = NumericFormat::Number(currentValue_, format_);
  if (trimZeros_) digits.erase(0, digits.find_first_not_of('0'));
  target_->text = prefix + digits + postfix;
}

}  // namespace flockguard
