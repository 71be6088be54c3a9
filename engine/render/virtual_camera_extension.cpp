/*
 * Registers the extension base type for reflection, with no fields of its own.
 */
#include "engine/render/virtual_camera_extension.h"

#include "engine/reflect/type_builder.h"

namespace engine {

FG_DEFINE_TYPE(VirtualCameraExtension) {}

}  // namespace engine
