/*
 * Registers the command interface with reflection, with no fields.
 */
#include "game/controls/i_command.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(ICommand) {}

}  // namespace flockguard
