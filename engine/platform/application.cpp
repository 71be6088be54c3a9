#include "engine/platform/application.h"

#include <utility>

#include "engine/log/log.h"

namespace engine {
namespace {

struct ApplicationState {
  bool quitting = false;
  int targetFrameRate = 60;
  std::string version = "0.0.0";
  std::function<void(const std::string&)> urlOpener;
};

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

}  // namespace engine
