#pragma once

#include "game/views/counter_view_base.h"
#include "game/views/optional_settings.h"
#include "game/views/spawn_parameters.h"

namespace flockguard {

// Shows each value as a floating text that appears near the spawn point, fades and is gone after
// `_duration` seconds ("+5" over a pickup).
class FallingCounter final : public CounterViewBase {
  FG_REFLECTED(FallingCounter, CounterViewBase)

 public:
  void UpdateValue(int value) override;

 private:
  float duration_ = 0.7f;
  SpawnParameters spawn_;
  OptionalSettings optional_;
};

}  // namespace flockguard
