#pragma once

namespace flockguard {

// What the application does once at start, after its first scene has loaded.
class AppSetup {
 public:
  // Sets the target frame rate from ApplicationConfig.
  static void Init();
};

}  // namespace flockguard
