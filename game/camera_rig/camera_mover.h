#pragma once

#include <functional>

#include "engine/core/behaviour.h"
#include "engine/math/types.h"

namespace flockguard {

// Moves its object a share of the way to a goal, spread over one update's interval.
class CameraMover final : public engine::Behaviour {
  FG_REFLECTED(CameraMover, engine::Behaviour)

 public:
  // Multiplies the goal per axis: a 0 pulls that coordinate towards 0, it does not keep it.
  engine::Vector3 availableDirections{1, 1, 1};

  // Tweens, in the physics step, to position + (goal - position) * clamp(speed, 0, 1) over
  // `time` seconds, then calls `onComplete` if given.
  void MoveTowards(const engine::Vector3& target, float speed, float time,
                   std::function<void()> onComplete);
};

}  // namespace flockguard
