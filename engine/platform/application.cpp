/*
 * Keeps the application's process-wide state in one object that the static methods read and write
 * through State(). Quitting and the frame rate are only recorded here for others to read, while
 * opening an address and going to the background call out to installed functions.
 */
#include "engine/platform/application.h"

#include <utility>
#include <vector>

#include "engine/log/log.h"

namespace engine {
namespace {

struct ApplicationState {
  bool quitting = false;
  int targetFrameRate = 60;
  std::string version = "0.0.0";
  std::function<void(const std::string&)> urlOpener;
  bool inBackground = false;
  std::vector<std::pair<int, Application::PauseListener>> pauseListeners;
  int lastListener = 0;
};

// Made on first use, so static initialisers in other files can already call Application.
ApplicationState& State() {
  static ApplicationState state;
  return state;
}

}  // namespace

void Application::Quit() {
  State().quitting = true;
}
void Application::CancelQuit() {
  State().quitting = false;
}

bool Application::isQuitting() {
  return State().quitting;
}
int Application::targetFrameRate() {
  return State().targetFrameRate;
}
void Application::set_targetFrameRate(int framesPerSecond) {
  // Zero and every negative value are stored as -1, so readers have one value to test for.
  State().targetFrameRate = framesPerSecond > 0 ? framesPerSecond : -1;
}
const std::string& Application::version() {
  return State().version;
}
void Application::set_version(std::string version) {
  State().version = std::move(version);
}

void Application::OpenURL(std::string_view url) {
  const std::string address(url);
  if (State().urlOpener) {
    State().urlOpener(address);
  } else {
    Log::Info("Application: no browser to open {}", address);
  }
}
void Application::set_urlOpener(std::function<void(const std::string&)> opener) {
  State().urlOpener = std::move(opener);
}

void Application::SetInBackground(bool inBackground) {
  if (State().inBackground == inBackground) return;
  // Set before the listeners run, so isInBackground() called from one gives the new state.
  State().inBackground = inBackground;
  Log::Info("The application went to the {}", inBackground ? "background" : "foreground");
  // A copy: a listener may add or remove listeners while it is told.
  const auto listeners = State().pauseListeners;
  // A listener added during this loop first hears of the next change; one removed during it is
  // still called this time.
  for (const auto& [id, listener] : listeners)
    listener(inBackground);
}

bool Application::isInBackground() {
  return State().inBackground;
}

int Application::AddPauseListener(PauseListener listener) {
  // Ids start at 1 and are not reused after a removal, so an old id cannot remove a newer
  // listener.
  const int id = ++State().lastListener;
  State().pauseListeners.emplace_back(id, std::move(listener));
  return id;
}

void Application::RemovePauseListener(int id) {
  std::erase_if(State().pauseListeners, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace engine
