#include "game/audio/desktop_vibration_backend.h"

#include <SDL.h>

#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(DesktopVibrationBackend) {
  type.Field("strength", &DesktopVibrationBackend::strength)
      .Field("durationMs", &DesktopVibrationBackend::durationMs);
}

DesktopVibrationBackend::~DesktopVibrationBackend() {
  if (haptic_ != nullptr) SDL_HapticClose(haptic_);
}

bool DesktopVibrationBackend::Open() {
  if (tried_) return haptic_ != nullptr;
  tried_ = true;
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return false;
  haptic_ = SDL_HapticOpen(0);
  if (haptic_ != nullptr && SDL_HapticRumbleInit(haptic_) != 0) {
    SDL_HapticClose(haptic_);
    haptic_ = nullptr;
  }
  return haptic_ != nullptr;
}

void DesktopVibrationBackend::VibratePeek() {
  if (Open() && SDL_HapticRumblePlay(haptic_, strength, static_cast<Uint32>(durationMs)) == 0)
    return;
  engine::Log::Info("Vibration: a short peek ({} ms at {:.0f}%)", durationMs, strength * 100);
}

}  // namespace flockguard
