#pragma once

#include "game/trajectory/trajectory_calculation_base.h"

namespace flockguard {

// The flight as the physics world would make it: a copy of the body, launched, and the world
// stepped ahead by hand in a prediction, so no trap or trigger reacts and every body is put
// back. The copy goes at once afterwards.
class PhysicCalculation final : public TrajectoryCalculationBase {
 public:
  using TrajectoryCalculationBase::TrajectoryCalculationBase;

 protected:
  void UpdateTrajectory(const engine::Template& bodyTemplate, const engine::Vector3& origin,
                        const engine::Vector3& speed,
                        const engine::Vector3& angularVelocity) override;
};

}  // namespace flockguard
