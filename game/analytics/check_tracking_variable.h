#pragma once

#include "game/analytics/tracking_variable.h"
#include "game/analytics/variable_data.h"
#include "game/unlocks/i_unlock_condition.h"

namespace flockguard {

// Holds once the chosen statistic of a tracked variable has reached the target.
class CheckTrackingVariable final : public IUnlockCondition {
  FG_REFLECTED(CheckTrackingVariable, IUnlockCondition)

 public:
  bool IsMatch() const override;

  TrackingVariable Variable;
  TrackingType trackingType = TrackingType::Max;
  float Target = 0;
};

}  // namespace flockguard
