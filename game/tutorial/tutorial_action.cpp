/*
 * Exposes StartActions by name, so scene events can start a step.
 */
#include "game/tutorial/tutorial_action.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(TutorialAction) {
  type.Method("StartActions", &TutorialAction::StartActions);
}

}  // namespace flockguard
