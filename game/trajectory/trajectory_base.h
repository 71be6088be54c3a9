#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/types.h"

namespace flockguard {

// An aiming aid that designers switch on, feed with the aim point and switch off.
class TrajectoryBase : public engine::Behaviour {
  FG_REFLECTED(TrajectoryBase, engine::Behaviour)

 public:
  virtual void EnableTrajectory() = 0;
  virtual void UpdateTrajectory(const engine::Vector3& targetPos) = 0;
  virtual void DisableTrajectory() = 0;
};

}  // namespace flockguard
