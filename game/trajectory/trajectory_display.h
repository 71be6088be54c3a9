#pragma once

#include <memory>
#include <vector>

#include "engine/assets/template.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/trajectory/math_calculation.h"
#include "game/trajectory/physic_calculation.h"
#include "game/trajectory/trajectory_base.h"
#include "game/trajectory/trajectory_config.h"

namespace flockguard {

// The predicted flight of `_bulletTemplate` launched from here with `_velocity`, drawn as a row of
// dots with a marker where it first meets something. The aim point does not enter the flight:
// the launch values are the designer's.
class TrajectoryDisplay final : public TrajectoryBase {
  FG_REFLECTED(TrajectoryDisplay, TrajectoryBase)

 public:
  void OnEnable() override;
  void OnDisable() override;

  void EnableTrajectory() override;
  void UpdateTrajectory(const engine::Vector3& targetPos) override;
  void DisableTrajectory() override;
  void ShowTrajectory(const engine::Template& bodyTemplate, const engine::Vector3& origin,
                      const engine::Vector3& speed, const engine::Vector3& angularVelocity);

  // Shown dots in order, and the marker when shown (for tests and tools).
  std::vector<engine::GameObject*> ShownDots() const;
  engine::GameObject* ShownMarker() const;

  std::shared_ptr<engine::Template> _bulletTemplate;
  engine::Ref<engine::GameObject> _target;
  engine::Vector3 _velocity{0, 0, 0};
  engine::Vector3 _angularVelocity{0, 0, 0};
  bool UsePhysicMode = false;

 private:
  void LayOut(const TrajectoryResult& result);

  const TrajectoryConfig* _config = nullptr;
  std::vector<engine::Ref<engine::GameObject>> _instances;
  engine::Ref<engine::GameObject> _rigballTargetInstance;
  std::unique_ptr<MathCalculation> math_;
  std::unique_ptr<PhysicCalculation> physic_;
};

}  // namespace flockguard
