/*
 * Stores the pose in Start and returns to it on request, with the camera found in Awake.
 * ResetPosition relies on Start having run.
 */
#include "game/camera_rig/virtual_camera_position_reseter.h"

#include "engine/core/transform.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(VirtualCameraPositionReseter) {
  type.Method("ResetPosition", &VirtualCameraPositionReseter::ResetPosition);
}

void VirtualCameraPositionReseter::Awake() {
  camera_ = GetComponent<engine::VirtualCamera>();
}

void VirtualCameraPositionReseter::Start() {
  startPos_ = transform().position();
  startRotation_ = transform().rotation();
}

void VirtualCameraPositionReseter::ResetPosition() {
  transform().set_rotation(startRotation_);
  // With a start x of 2 and a present x of 5 the shift is -3; the y shift is a fixed 0.
  const engine::Vector3 now = transform().position();
  if (engine::VirtualCamera* camera = camera_.get())
    camera->OnTargetObjectWarped({startPos_.x - now.x, 0, startPos_.z - now.z});
}

}  // namespace flockguard
