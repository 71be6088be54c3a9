#pragma once

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/camera_rig/camera_state.h"

namespace flockguard {

// Moves the rig towards the manager's target plus the blended offset, then, with a look target,
// turns it to face that target's position. The look target is a scene object, so it is set
// while the scene runs, never in the asset.
class FollowCameraState final : public CameraState {
  FG_REFLECTED(FollowCameraState, CameraState)

 public:
  bool lookAt = false;
  engine::Ref<engine::Transform> lookAtTarget;

  void SetLookTarget(engine::Transform& target);
  void RemoveLookTarget();
  void OnUpdate(float delta) override;
};

}  // namespace flockguard
