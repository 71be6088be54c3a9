/*
 * Polls two configurable keys on each update and passes the press on to the state switcher, which
 * it reaches through the camera manager. With no manager or no switcher, the keys do nothing.
 */
#include "game/camera_rig/camera_manager_debug.h"

#include "engine/input/input.h"
#include "engine/reflect/type_builder.h"
#include "game/camera_rig/camera_manager.h"
#include "game/camera_rig/camera_state_switcher.h"

namespace flockguard {

FG_DEFINE_TYPE(CameraManagerDebug) {
  type.Field("_nextStateKey", &CameraManagerDebug::nextStateKey)
      .Field("_previousStateKey", &CameraManagerDebug::previousStateKey);
}

void CameraManagerDebug::Update() {
  CameraManager* manager = CameraManager::Instance();
  CameraStateSwitcher* states = manager ? manager->States() : nullptr;
  if (states == nullptr) return;
  // If both keys go down in the same frame, only the step forward is taken.
  if (engine::Input::GetKeyDown(nextStateKey)) {
    states->SetNextState();
  } else if (engine::Input::GetKeyDown(previousStateKey)) {
    states->SetPreviousState();
  }
}

}  // namespace flockguard
