/*
 * On each update, hands the manager's mover a goal and its rotator a point to face. Speed and
 * offset are read from the switcher, not from this state's own fields, so that they pass gradually
 * from one state to the next. Turning needs both the lookAt flag and a look target.
 */
#include "game/camera_rig/follow_camera_state.h"

#include "engine/reflect/type_builder.h"
#include "game/camera_rig/camera_manager.h"
#include "game/camera_rig/camera_mover.h"
#include "game/camera_rig/camera_rotator.h"
#include "game/camera_rig/camera_state_switcher.h"

namespace flockguard {

FG_DEFINE_TYPE(FollowCameraState) {
  type.Field("lookAt", &FollowCameraState::lookAt);
}

void FollowCameraState::SetLookTarget(engine::Transform& target) {
  lookAtTarget = &target;
  lookAt = true;
}

void FollowCameraState::RemoveLookTarget() {
  lookAtTarget = nullptr;
  lookAt = false;
}

void FollowCameraState::OnUpdate(float delta) {
  CameraManager* manager = CameraManager::Instance();
  const CameraStateSwitcher* switcher = Controller.get();
  // Controller is empty until Init has run; until then the state moves nothing.
  if (manager == nullptr || switcher == nullptr) return;
  // Mover and rotator are checked apart, so a rig lacking one still uses the other.
  if (CameraMover* mover = manager->Mover()) {
    const engine::Vector3 goal = manager->GetTargetPosition() + switcher->SmoothedOffset();
    mover->MoveTowards(goal, switcher->SmoothSpeed(), delta, nullptr);
  }
  // The rotator faces a point: hand it where the look target stands, not how it is turned.
  const engine::Transform* target = lookAtTarget.get();
  CameraRotator* rotator = manager->Rotator();
  if (lookAt && target != nullptr && rotator != nullptr) rotator->RotateTowards(target->position());
}

}  // namespace flockguard
