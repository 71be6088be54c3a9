#pragma once

#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "game/trajectory/trajectory_base.h"
#include "game/trajectory/trajectory_config.h"

namespace flockguard {

// Passes the aim point on to another aid only once it has moved far enough, so a finger resting
// on the screen does not recompute the flight every frame.
class TrajectoryCallOptimazed final : public TrajectoryBase {
  FG_REFLECTED(TrajectoryCallOptimazed, TrajectoryBase)

 public:
  void EnableTrajectory() override;
  void UpdateTrajectory(const engine::Vector3& targetPos) override;
  void DisableTrajectory() override;

  engine::Ref<TrajectoryBase> _attachedTrajectory;

 private:
  engine::Vector3 _xLastPos{0, 0, 0};
  engine::Vector3 _xyLastPos{0, 0, 0};
};

}  // namespace flockguard
