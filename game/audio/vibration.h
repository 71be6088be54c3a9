#pragma once

#include <string_view>

namespace flockguard {

// One short haptic pulse through the backend of VibrationConfig, unless the player switched
// vibration off (stored as the integers 1, also when never stored, and 0).
class Vibration {
 public:
  static constexpr std::string_view VibrationActiveKey = "Vibration_Enabled";

  static void VibratePeek();
  static bool VibrationEnabled();
  static void SetVibrationEnabled(bool enabled);
};

}  // namespace flockguard
