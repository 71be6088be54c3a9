/*
 * Registers the ability bar's content transform and button template as fields; the list of spawned
 * buttons is left unregistered.
 */
#include "game/session/session_ui.h"

#include "engine/assets/template.h"
#include "engine/core/transform.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(SessionUI) {
  type.Field("abilitiesContent", &SessionUI::abilitiesContent)
      .Field("abilityItemTemplate", &SessionUI::abilityItemTemplate);
}

}  // namespace flockguard
