/*
 * Binds the aiming settings to the names under which reflection knows them. The names differ from
 * the members, so renaming a member leaves its reflected name intact.
 */
#include "game/trajectory/trajectory_config.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(TrajectoryConfig) {
  // By default, 100 frames of 0.02 predict 2 seconds of flight, but the dot count and the dot
  // spacing both start at 0, so no dots appear until both are set.
  type.Field("_objectsCount", &TrajectoryConfig::objectsCount)
      .Field("_startCalculateToleraste", &TrajectoryConfig::startCalculateToleraste)
      .Field("_trajectorySimulationToleraste", &TrajectoryConfig::trajectorySimulationToleraste)
      .Field("_simulationFramesCount", &TrajectoryConfig::simulationFramesCount)
      .Field("_emitBallEachSimulationStep", &TrajectoryConfig::emitBallEachSimulationStep)
      .Field("_sizeByDistance", &TrajectoryConfig::sizeByDistance)
      .Field("_rigballCollisionTemplate", &TrajectoryConfig::rigballCollisionTemplate)
      .Field("_firstTemplate", &TrajectoryConfig::firstTemplate)
      .Field("_secondTemplate", &TrajectoryConfig::secondTemplate)
      .Field("TargetYWorldPos", &TrajectoryConfig::targetYWorldPos)
      .Field("TargetCalculationToleraste", &TrajectoryConfig::targetCalculationToleraste);
}

}  // namespace flockguard
