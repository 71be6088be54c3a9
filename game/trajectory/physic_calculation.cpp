/*
 * Predicts by launching a copy of the template and stepping the live physics world by hand.
 * Automatic stepping is paused and a prediction opened before the copy exists, and both are undone
 * on every later exit. The collision fields stay empty, since only positions are sampled.
 */
#include "game/trajectory/physic_calculation.h"

#include "engine/assets/instantiate.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "game/trajectory/physic_calculated_body.h"

namespace flockguard {

void PhysicCalculation::UpdateTrajectory(const engine::Template& bodyTemplate,
                                         const engine::Vector3& origin,
                                         const engine::Vector3& speed,
                                         const engine::Vector3& angularVelocity) {
  engine::PhysicsWorld& physics = engine::PhysicsWorld::Current();
  const float dt = Config.TrajectorySimulationToleraste();
  Result.FirstCollisionPoint.reset();
  Result.SecondCollisionPointIndex.reset();
  // Written as a negation so that NaN is refused along with zero and negative steps.
  if (!(dt > 0)) {
    engine::Log::Error(
        "TrajectoryConfig: _trajectorySimulationToleraste {} is not a step; "
        "nothing is predicted",
        dt);
    return;
  }
  const bool autoSimulation = physics.autoSimulation;
  physics.autoSimulation = false;
  physics.BeginPrediction();
  engine::GameObject* copy = engine::Instantiate(bodyTemplate, origin, engine::kIdentityRotation);
  // The prediction is already open here, so this exit has to close it and restore the stepping
  // mode.
  if (copy == nullptr) {
    physics.EndPrediction();
    physics.autoSimulation = autoSimulation;
    return;
  }
  // Launched as the real body will be.
  if (auto* body = copy->GetComponent<engine::Rigidbody>()) {
    body->set_velocity(speed);
    body->set_angularVelocity(angularVelocity);
  } else {
    engine::Log::Warning("template '{}' has no Rigidbody on its root: it is not launched",
                         bodyTemplate.name());
  }
  // Called after the copy is made, so a body that registered with the copy is switched too.
  PhysicCalculatedBody::StartSimulation();
  for (engine::Vector3& point : Result.Points) {
    // Stepping precedes sampling: with a step of 0.02 the first point is the position at 0.02 s,
    // not the origin.
    physics.Simulate(dt);
    point = copy->transform().position();
  }
  physics.EndPrediction();
  engine::DestroyImmediate(copy);
  PhysicCalculatedBody::EndSimulation();
  physics.autoSimulation = autoSimulation;
}

}  // namespace flockguard
