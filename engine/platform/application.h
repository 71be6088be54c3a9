#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Device services of the running application.
class Application {
 public:
  // Asks the main loop to stop after the current frame.
  static void Quit();
  static bool isQuitting();
  // Withdraws a quit request: a new run of the main loop in the same process starts afresh.
  static void CancelQuit();
  // Frames per second the main loop aims at; -1 for as fast as the display allows.
  static int targetFrameRate();
  static void set_targetFrameRate(int framesPerSecond);
  // The version text shown to players, e.g. "0.1.0".
  static const std::string& version();
  static void set_version(std::string version);
  // Opens a web address in the device's browser, through the opener the platform backend
  // installed; without one the request is only logged.
  static void OpenURL(std::string_view url);
  static void set_urlOpener(std::function<void(const std::string&)> opener);

  // The application sent to the background (a phone's home button or a call, a minimised window)
  // and back. Each change is told once to every listener, in the order they were added; setting
  // the state it is in tells nobody.
  using PauseListener = std::function<void(bool inBackground)>;
  static void SetInBackground(bool inBackground);
  static bool isInBackground();
  // Returns the id RemovePauseListener takes.
  static int AddPauseListener(PauseListener listener);
  static void RemovePauseListener(int id);
};

}  // namespace engine
