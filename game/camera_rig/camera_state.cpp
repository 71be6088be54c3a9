/*
 * Registers the tunable values of a rig state and supplies an update that does nothing, so a plain
 * state only carries values.
 */
#include "game/camera_rig/camera_state.h"

#include "engine/reflect/type_builder.h"
#include "game/camera_rig/camera_state_switcher.h"

namespace flockguard {

FG_DEFINE_TYPE(CameraState) {
  type.Field("smoothSpeed", &CameraState::smoothSpeed)
      .Field("transitionTime", &CameraState::transitionTime)
      .Field("fov", &CameraState::fov)
      .Field("offset", &CameraState::offset);
}

void CameraState::OnUpdate(float) {}

}  // namespace flockguard
