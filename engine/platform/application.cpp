#include "engine/platform/application.h"

#include <utility>

namespace engine {
namespace {

struct ApplicationState {
  bool quitting = false;
  int targetFrameRate = 60;
  std::string version = "0.0.0";
};

ApplicationState& State() {
  static ApplicationState state;
  return state;
}

}  // namespace

void Application::Quit() {
  State().quitting = true;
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

}  // namespace engine
