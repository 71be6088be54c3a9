#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/tween/animation_curve.h"
#include "game/obstacles/dynamic_obstacle.h"

namespace flockguard {

// Varies its obstacle's speed over time by a curve; the designed speed comes back when it is
// switched off, and the curve goes on from where it was when it is switched on again.
class ObstacleMultiplySpeed final : public engine::Behaviour {
  FG_REFLECTED(ObstacleMultiplySpeed, engine::Behaviour)

 public:
  void Awake() override;
  void OnEnable() override;
  void FixedUpdate() override;
  void OnDisable() override;

  engine::AnimationCurve _speedMultiply;

 private:
  engine::Ref<DynamicObstacle> _dynamicObstacle;
  float _startSpeed = 0;
  bool started_ = false;
  float _time = 0;
};

}  // namespace flockguard
