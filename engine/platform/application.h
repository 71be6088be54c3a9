#pragma once

#include <string>

namespace engine {

// Device services of the running application.
class Application {
 public:
  // Asks the main loop to stop after the current frame.
  static void Quit();
  static bool isQuitting();
  // Frames per second the main loop aims at; -1 for as fast as the display allows.
  static int targetFrameRate();
  static void set_targetFrameRate(int framesPerSecond);
  // The version text shown to players, e.g. "0.1.0".
  static const std::string& version();
  static void set_version(std::string version);
};

}  // namespace engine
