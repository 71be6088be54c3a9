/*
 * Steps velocity first and position second, and tests each step's segment with a linecast. The
 * first hit bends the flight and is recorded; the second ends it. The point count comes from the
 * base class, which sizes the row before calling here.
 */
#include "game/trajectory/math_calculation.h"

#include "engine/math/vector.h"
#include "engine/physics/physics_world.h"

namespace flockguard {

void MathCalculation::UpdateTrajectory(const engine::Template&, const engine::Vector3& origin,
                                       const engine::Vector3& speed, const engine::Vector3&) {
  engine::PhysicsWorld& physics = engine::PhysicsWorld::Current();
  const float dt = Config.TrajectorySimulationToleraste();
  const engine::Vector3 gravity = physics.gravity();
  Result.FirstCollisionPoint.reset();
  Result.SecondCollisionPointIndex.reset();
  if (Result.Points.empty()) return;
  Result.Points[0] = origin;
  engine::Vector3 p = origin;
  engine::Vector3 v = speed;
  for (std::size_t i = 1; i < Result.Points.size(); ++i) {
    // With gravity -10 and a step of 0.02, v.y drops by 0.2 before the move is made.
    v += gravity * dt;
    const engine::Vector3 q = p + v * dt;
    engine::RaycastHit hit;
    if (physics.Linecast(p, q, &hit, engine::kAllLayers, engine::QueryTriggerInteraction::Ignore)) {
      v = engine::Reflect(v, hit.normal);
      if (Result.FirstCollisionPoint) {
        Result.SecondCollisionPointIndex = static_cast<int>(i);
        break;
      }
      p = hit.point;
      Result.FirstCollisionPoint = hit.point;
    }
    // Stores where the step starts, or the hit point after a bounce, so without a hit Points[1] is
    // still the origin.
    Result.Points[i] = p;
    p = p + v * dt;
  }
}

}  // namespace flockguard
