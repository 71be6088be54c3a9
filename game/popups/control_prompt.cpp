/*
 * Registers a prompt's control type and panel for reflection, under the members' own names.
 */
#include "game/popups/control_prompt.h"

#include "engine/reflect/type_builder.h"
#include "engine/ui/canvas_group.h"

namespace flockguard {

FG_DEFINE_TYPE(ControlPrompt) {
  type.Field("type", &ControlPrompt::type).Field("panel", &ControlPrompt::panel);
}

}  // namespace flockguard
