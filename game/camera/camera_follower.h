#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace flockguard {

class CameraController;

// On a unit's visible body: keeps the unit in the level camera's follow list while any camera
// sees it.
class CameraFollower final : public engine::Behaviour {
  FG_REFLECTED(CameraFollower, engine::Behaviour)

 public:
  void Start() override;
  void OnBecameVisible() override;
  void OnBecameInvisible() override;

 private:
  engine::Ref<CameraController> cameraController_;
};

}  // namespace flockguard
