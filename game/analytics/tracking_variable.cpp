/*
 * Resolves a configured key to a copy of its record through VariableTracker.
 */
#include "game/analytics/tracking_variable.h"

#include "engine/reflect/type_builder.h"
#include "game/analytics/variable_tracker.h"

namespace flockguard {

FG_DEFINE_TYPE(TrackingVariable) {
  type.Field("Key", &TrackingVariable::key);
}

VariableData TrackingVariable::GetData() const {
  if (auto data = VariableTracker::TryGetData(key)) return *data;
  // BindKey does nothing while tracking is off, so the second lookup may still fail.
  VariableTracker::BindKey(key);
  if (auto bound = VariableTracker::TryGetData(key)) return *bound;
  VariableData untracked;
  untracked.key = key;
  return untracked;
}

}  // namespace flockguard
