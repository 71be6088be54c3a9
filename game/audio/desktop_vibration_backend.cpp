/*
 * Opens the haptic device on the first vibration request and keeps it for later ones; a failure at
 * any step ends in a log line instead of a rumble.
 */
#include "game/audio/desktop_vibration_backend.h"

#include <SDL.h>

#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(DesktopVibrationBackend) {
  type.Field("strength", &DesktopVibrationBackend::strength)
      .Field("durationMs", &DesktopVibrationBackend::durationMs);
}

struct DesktopVibrationBackend::Device {
  explicit Device(SDL_Haptic* opened) : haptic(opened) {}
  ~Device() { SDL_HapticClose(haptic); }
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  SDL_Haptic* haptic;
};

DesktopVibrationBackend::~DesktopVibrationBackend() = default;

bool DesktopVibrationBackend::Open() {
  // Only the first call tries to open a device. A failure is remembered as well, so later requests
  // do not start SDL again and a pad plugged in afterwards goes unnoticed.
  if (tried_) return device_ != nullptr;
  tried_ = true;
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return false;
  SDL_Haptic* haptic = SDL_HapticOpen(0);
  if (haptic == nullptr) return false;
  if (SDL_HapticRumbleInit(haptic) != 0) {
    // No Device owns the handle yet, so it has to be closed by hand on this path.
    SDL_HapticClose(haptic);
    return false;
  }
  device_ = std::make_unique<Device>(haptic);
  return true;
}

void DesktopVibrationBackend::VibratePeek() {
  if (Open() &&
      SDL_HapticRumblePlay(device_->haptic, strength, static_cast<Uint32>(durationMs)) == 0)
    return;
  engine::Log::Info("Vibration: a short peek ({} ms at {:.0f}%)", durationMs, strength * 100);
}

}  // namespace flockguard
