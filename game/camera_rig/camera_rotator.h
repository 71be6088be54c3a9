#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/types.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_handle.h"

namespace flockguard {

// Turns its object about the vertical to face a world point, keeping its pitch and roll.
class CameraRotator final : public engine::Behaviour {
  FG_REFLECTED(CameraRotator, engine::Behaviour)

 public:
  // The turn lasts frame time x speed seconds.
  float speed = 10;
  engine::Ease ease = engine::Ease::OutQuad;

  // Starts a turn to face `point`, replacing the turn still running. A point straight above
  // or below, or the object's own position, gives no heading and leaves it as it is.
  void RotateTowards(const engine::Vector3& point);

 private:
  engine::TweenHandle turn_;
};

}  // namespace flockguard
