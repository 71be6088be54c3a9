/*
 * Sizes the shared result, lets the derived class fill it and returns it by reference, so the next
 * call overwrites what the caller holds.
 */
#include "game/trajectory/trajectory_calculation_base.h"

#include <algorithm>

namespace flockguard {

TrajectoryCalculationBase::TrajectoryCalculationBase()
    : TrajectoryCalculationBase(TrajectoryConfig::Instance()) {}

TrajectoryCalculationBase::TrajectoryCalculationBase(const TrajectoryConfig& config)
    : Config(config) {}

const TrajectoryResult& TrajectoryCalculationBase::ShowTrajectory(
    const engine::Template& bodyTemplate, const engine::Vector3& origin,
    const engine::Vector3& speed, const engine::Vector3& angularVelocity) {
  // A negative count gives an empty row. Resizing keeps old points and leaves the collision fields
  // alone, so each override must reset those fields.
  Result.Points.resize(static_cast<std::size_t>(std::max(0, Config.SimulationFramesCount())),
                       engine::Vector3(0, 0, 0));
  UpdateTrajectory(bodyTemplate, origin, speed, angularVelocity);
  return Result;
}

}  // namespace flockguard
