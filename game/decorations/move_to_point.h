#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/types.h"

namespace flockguard {

// Moves its object to a point at a steady speed, and back to where it started. It counts as
// arrived within 0.86 of the point, measured from its world position in either mode.
class MoveToPoint final : public engine::Behaviour {
  FG_REFLECTED(MoveToPoint, engine::Behaviour)

 public:
  static constexpr float kArrivalDistance = 0.86f;

  void Start() override;
  void Update() override;

  void StartMoveToPoint(const engine::Vector3& point, float moveSpeed, bool useLocalCoords);
  void ReturnBack(float moveSpeed);

  engine::Vector3 initPosition{0, 0, 0};
  engine::Vector3 movePoint{0, 0, 0};
  float speed = 5;
  bool isFinished = true;
  bool isNeedUseLocalCoords = true;
};

}  // namespace flockguard
