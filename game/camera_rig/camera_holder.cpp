/*
 * Registers the holder's camera reference for reflection under the name _mainCamera.
 */
#include "game/camera_rig/camera_holder.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(CameraHolder) {
  type.Field("_mainCamera", &CameraHolder::mainCamera);
}

}  // namespace flockguard
