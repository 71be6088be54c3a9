/*
 * Turns a request for a haptic pulse into a call on the configured backend, gated by the player's
 * stored switch. The switch is looked up on each request rather than kept here, and a missing
 * backend makes the request do nothing.
 */
#include "game/audio/vibration.h"

#include "engine/reflect/type_builder.h"
#include "game/audio/desktop_vibration_backend.h"
#include "game/audio/recording_vibration_backend.h"
#include "game/audio/stored_switch.h"
#include "game/audio/vibration_config.h"

namespace flockguard {

FG_DEFINE_TYPE(IVibrationBackend) {}
FG_DEFINE_TYPE(RecordingVibrationBackend) {
  type.Field("peeks", &RecordingVibrationBackend::peeks);
}
FG_DEFINE_TYPE(VibrationConfig) {
  type.Field("Vibration", &VibrationConfig::vibration);
}

void Vibration::VibratePeek() {
  if (!VibrationEnabled()) return;
  if (auto& backend = VibrationConfig::Instance().vibration) backend->VibratePeek();
}

bool Vibration::VibrationEnabled() {
  return StoredSwitch::Read(VibrationActiveKey);
}

void Vibration::SetVibrationEnabled(bool enabled) {
  StoredSwitch::Write("Vibration", VibrationActiveKey, enabled);
}

}  // namespace flockguard
