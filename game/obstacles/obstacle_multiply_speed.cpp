/*
 * Scales the speed of the DynamicObstacle on the same object by a curve over this component's own
 * running time. The first enable records the designed speed, the physics steps set it times the
 * curve's factor, and disabling puts it back.
 */
#include "game/obstacles/obstacle_multiply_speed.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(ObstacleMultiplySpeed) {
  type.Field("_speedMultiply", &ObstacleMultiplySpeed::_speedMultiply);
}

void ObstacleMultiplySpeed::Awake() {
  _dynamicObstacle = gameObject().GetComponent<DynamicObstacle>();
  if (!_dynamicObstacle)
    engine::Log::Warning("ObstacleMultiplySpeed on '{}': no DynamicObstacle beside it",
                         gameObject().name());
}

void ObstacleMultiplySpeed::OnEnable() {
  // Recorded once, so a speed set elsewhere later is overwritten by the next step here.
  if (started_ || !_dynamicObstacle) return;
  started_ = true;
  _startSpeed = _dynamicObstacle->Speed();
}

void ObstacleMultiplySpeed::FixedUpdate() {
  if (!_dynamicObstacle) return;
  // Starts from the recorded speed so that factors do not pile up: 2 with a steady factor of 1.5
  // stays at 3.
  _dynamicObstacle->SetSpeed(_startSpeed * _speedMultiply.Evaluate(_time));
  _time += engine::Time::fixedDeltaTime();
}

void ObstacleMultiplySpeed::OnDisable() {
  if (_dynamicObstacle) _dynamicObstacle->SetSpeed(_startSpeed);
}

}  // namespace flockguard
