/*
 * Registers RotateCommand with the reflection system, with no fields to expose.
 */
#include "game/controls/rotate_command.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(RotateCommand) {}

}  // namespace flockguard
