/*
 * Registers the controller as the shared instance and looks windows up by object name.
 */
#include "game/ui/window_controller.h"

#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(WindowController) {
  type.Field("windows", &WindowController::windows);
}

void WindowController::Awake() {
  // The latest controller to wake replaces the earlier one.
  instance_ = this;
}

WindowObject* WindowController::FindWindow(std::string_view name) const {
  for (const engine::Ref<WindowObject>& window : windows) {
    // Empty slots are skipped before the name is read.
    if (window && window->gameObject().name() == name) return window.get();
  }
  engine::Log::Error("WindowController of '{}': no window named '{}'", gameObject().name(), name);
  return nullptr;
}

}  // namespace flockguard
