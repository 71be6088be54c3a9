#pragma once

#include "game/trajectory/trajectory_calculation_base.h"

namespace flockguard {

// The flight integrated step by step under gravity, bouncing off solid colliders (trigger
// volumes are flown through). The row ends at the second bounce.
class MathCalculation final : public TrajectoryCalculationBase {
 public:
  using TrajectoryCalculationBase::TrajectoryCalculationBase;

 protected:
  void UpdateTrajectory(const engine::Template& bodyTemplate, const engine::Vector3& origin,
                        const engine::Vector3& speed,
                        const engine::Vector3& angularVelocity) override;
};

}  // namespace flockguard
