#pragma once

#include "game/audio/vibration_backend.h"

namespace flockguard {

// Counts the vibrations asked for; headless runs and tests read the count.
class RecordingVibrationBackend final : public IVibrationBackend {
  FG_REFLECTED(RecordingVibrationBackend, IVibrationBackend)

 public:
  void VibratePeek() override { ++peeks; }
  int peeks = 0;
};

}  // namespace flockguard
