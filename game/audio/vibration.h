#pragma once

namespace flockguard {

// One short haptic pulse through the backend of VibrationConfig.
class Vibration {
 public:
  static void VibratePeek();
};

}  // namespace flockguard
