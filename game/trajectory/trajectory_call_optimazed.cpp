/*
 * Forwards on and off calls directly, but filters aim points by their distance from the last one
 * let through.
 */
#include "game/trajectory/trajectory_call_optimazed.h"

#include "engine/math/vector.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(TrajectoryCallOptimazed) {
  type.Field("_attachedTrajectory", &TrajectoryCallOptimazed::_attachedTrajectory);
}

void TrajectoryCallOptimazed::EnableTrajectory() {
  // After enabling, the first aim point is measured from the world origin.
  _xLastPos = _xyLastPos = engine::Vector3(0, 0, 0);
  if (_attachedTrajectory) _attachedTrajectory->EnableTrajectory();
}

void TrajectoryCallOptimazed::UpdateTrajectory(const engine::Vector3& targetPos) {
  if (engine::Distance(_xLastPos, targetPos) <=
      TrajectoryConfig::Instance().StartCalculateToleraste())
    return;
  // Updated only when a point passes, so slow drift adds up: at a threshold of 0.1, a move of 0.06
  // is held back, and a second one the same way makes 0.12 and passes.
  _xLastPos = targetPos;
  if (_attachedTrajectory) _attachedTrajectory->UpdateTrajectory(targetPos);
}

void TrajectoryCallOptimazed::DisableTrajectory() {
  if (_attachedTrajectory) _attachedTrajectory->DisableTrajectory();
}

}  // namespace flockguard
