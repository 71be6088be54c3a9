#pragma once

#include <optional>
#include <vector>

#include "engine/assets/template.h"
#include "engine/math/types.h"
#include "game/trajectory/trajectory_config.h"

namespace flockguard {

// A predicted flight: one point per step, where it first meets something and the step at which
// it meets something a second time (the row ends there).
struct TrajectoryResult {
  std::vector<engine::Vector3> Points;
  std::optional<engine::Vector3> FirstCollisionPoint;
  std::optional<int> SecondCollisionPointIndex;
};

// A way of predicting a flight. One result is reused by every call.
class TrajectoryCalculationBase {
 public:
  // With the configuration asset, or with the given one (which must outlive the calculation).
  TrajectoryCalculationBase();
  explicit TrajectoryCalculationBase(const TrajectoryConfig& config);
  virtual ~TrajectoryCalculationBase() = default;

  const TrajectoryResult& ShowTrajectory(const engine::Template& bodyTemplate,
                                         const engine::Vector3& origin,
                                         const engine::Vector3& speed,
                                         const engine::Vector3& angularVelocity);

 protected:
  virtual void UpdateTrajectory(const engine::Template& bodyTemplate, const engine::Vector3& origin,
                                const engine::Vector3& speed,
                                const engine::Vector3& angularVelocity) = 0;

  const TrajectoryConfig& Config;
  TrajectoryResult Result;
};

}  // namespace flockguard
