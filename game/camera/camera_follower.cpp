/*
 * Adds its object to the level controller's follow list when it becomes visible and takes an entry
 * out when it becomes invisible. The controller is looked up in Start, or sooner if visibility
 * comes first.
 */
#include "game/camera/camera_follower.h"

#include <algorithm>

#include "engine/reflect/type_builder.h"
#include "game/camera/camera_controller.h"

namespace flockguard {

FG_DEFINE_TYPE(CameraFollower) {
  type.Field("cameraController", &CameraFollower::cameraController_);
}

void CameraFollower::Start() {
  cameraController_ = CameraController::Instance();
}

void CameraFollower::OnBecameVisible() {
  // A body made during a frame can be seen before its Start runs.
  if (!cameraController_) Start();
  if (cameraController_) cameraController_->Following().emplace_back(&gameObject());
}

void CameraFollower::OnBecameInvisible() {
  if (!cameraController_) return;
  auto& following = cameraController_->Following();
  auto found = std::find(following.begin(), following.end(), &gameObject());
  // The entry may be missing, since the controller's Start empties the list.
  if (found != following.end()) following.erase(found);
}

}  // namespace flockguard
