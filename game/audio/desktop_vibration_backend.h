#pragma once

#include <memory>

#include "game/audio/vibration_backend.h"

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
  // The opened SDL device, defined with the SDL calls so that SDL stays out of this header.
  struct Device;

  bool Open();
  std::unique_ptr<Device> device_;
  bool tried_ = false;
};

}  // namespace flockguard
