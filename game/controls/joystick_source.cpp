/*
 * Registers the stick base class with reflection, with no fields.
 */
#include "game/controls/joystick_source.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(JoystickSource) {}

}  // namespace flockguard
