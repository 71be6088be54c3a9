#pragma once

#include <memory>

#include "engine/assets/template.h"
#include "engine/tween/animation_curve.h"
#include "game/framework/object_config.h"

namespace flockguard {

// The tuning of the aiming aids: how many dots, how far ahead and in what steps.
class TrajectoryConfig final : public ObjectConfig<TrajectoryConfig> {
  FG_REFLECTED(TrajectoryConfig, ObjectConfig<TrajectoryConfig>)

 public:
  int ObjectsCount() const { return objectsCount; }
  float StartCalculateToleraste() const { return startCalculateToleraste; }
  float TrajectorySimulationToleraste() const { return trajectorySimulationToleraste; }
  int SimulationFramesCount() const { return simulationFramesCount; }
  int EmitBallEachSimulationStep() const { return emitBallEachSimulationStep; }
  const engine::AnimationCurve& SizeByDistance() const { return sizeByDistance; }
  const std::shared_ptr<engine::Template>& RigballCollisionTemplate() const {
    return rigballCollisionTemplate;
  }

  int objectsCount = 0;
  float startCalculateToleraste = 0.1f;
  float trajectorySimulationToleraste = 0.02f;
  int simulationFramesCount = 100;
  // A dot every this many points; 0 lays out no dots (refused with a message).
  int emitBallEachSimulationStep = 0;
  engine::AnimationCurve sizeByDistance;
  std::shared_ptr<engine::Template> rigballCollisionTemplate;
  // Kept for the designers' assets; nothing reads them.
  std::shared_ptr<engine::Template> firstTemplate;
  std::shared_ptr<engine::Template> secondTemplate;
  float targetYWorldPos = 0;
  float targetCalculationToleraste = 1;
};

}  // namespace flockguard
