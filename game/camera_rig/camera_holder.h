#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"

namespace flockguard {

// Holds the scene's camera for the rig: the one whose field of view the states tween.
class CameraHolder final : public engine::Behaviour {
  FG_REFLECTED(CameraHolder, engine::Behaviour)

 public:
  engine::Ref<engine::Camera> mainCamera;

  engine::Camera* Main() const { return mainCamera.get(); }
};

}  // namespace flockguard
