/*
 * Reads the variable's data at each check and compares the chosen statistic with the target.
 * Reaching it exactly is enough: with a target of 10, 9.5 fails and 10 passes.
 */
#include "game/analytics/check_tracking_variable.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(CheckTrackingVariable) {
  type.Field("Variable", &CheckTrackingVariable::Variable)
      .Field("TrackingType", &CheckTrackingVariable::trackingType)
      .Field("Target", &CheckTrackingVariable::Target);
}

bool CheckTrackingVariable::IsMatch() const {
  return Variable.GetData().GetValue(trackingType) >= Target;
}

}  // namespace flockguard
