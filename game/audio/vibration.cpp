#include "game/audio/vibration.h"

#include "engine/reflect/type_builder.h"
#include "game/audio/desktop_vibration_backend.h"
#include "game/audio/recording_vibration_backend.h"
#include "game/audio/vibration_config.h"

namespace flockguard {

FG_DEFINE_TYPE(IVibrationBackend) {}
FG_DEFINE_TYPE(RecordingVibrationBackend) {
  type.Field("peeks", &RecordingVibrationBackend::peeks);
}
FG_DEFINE_TYPE(VibrationConfig) {
  type.Field("Vibration", &VibrationConfig::Vibration);
}

void Vibration::VibratePeek() {
  if (auto& backend = VibrationConfig::Instance().Vibration) backend->VibratePeek();
}

}  // namespace flockguard
