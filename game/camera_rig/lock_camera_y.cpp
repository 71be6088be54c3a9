/*
 * Registers the height that AfterBody writes into the camera position's y.
 */
#include "game/camera_rig/lock_camera_y.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(LockCameraY) {
  type.Field("YPosition", &LockCameraY::yPosition);
}

}  // namespace flockguard
