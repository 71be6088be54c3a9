/*
 * Turns a command into one broadcast: Execute raises the Pause event through EventManager and
 * keeps no state.
 */
#include "game/controls/pause_resume_command.h"

#include "engine/reflect/type_builder.h"
#include "game/framework/event_manager.h"
#include "game/framework/main_enum_event.h"

namespace flockguard {

FG_DEFINE_TYPE(PauseResumeCommand) {}

void PauseResumeCommand::Execute() {
  EventManager::Invoke(MainEnumEvent::Pause);
}

}  // namespace flockguard
