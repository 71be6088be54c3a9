/*
 * Lets a fired action trigger the short vibration, and exposes Fire to reflection by name.
 */
#include "game/audio/vibrate_action.h"

#include "engine/reflect/type_builder.h"
#include "game/audio/vibration.h"

namespace flockguard {

FG_DEFINE_TYPE(VibrateAction) {
  type.Method("Fire", &VibrateAction::Fire);
}

void VibrateAction::Fire() {
  Vibration::VibratePeek();
}

}  // namespace flockguard
