#pragma once

namespace flockguard {

// What the application does once at start, after its first scene has loaded.
class AppSetup {
 public:
  // Sets the target frame rate from ApplicationConfig, makes what answers the device's background
  // and foreground and, when quests are on, starts their one ticker.
  static void Init();
};

}  // namespace flockguard
