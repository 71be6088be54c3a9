#pragma once

#include "game/audio/vibration_backend.h"

struct _SDL_Haptic;  // SDL's own name for its haptic device

namespace flockguard {

// Rumbles the first haptic device SDL finds (a game pad); without one it logs a line, so a
// desktop player still sees the feedback happen.
class DesktopVibrationBackend final : public IVibrationBackend {
  FG_REFLECTED(DesktopVibrationBackend, IVibrationBackend)

 public:
  ~DesktopVibrationBackend() override;
  void VibratePeek() override;

  float strength = 0.5f;  // 0 to 1
  int durationMs = 40;

 private:
  bool Open();
  _SDL_Haptic* haptic_ = nullptr;
  bool tried_ = false;
};

}  // namespace flockguard
