#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/ui/window_object.h"

namespace flockguard {

// Switches in-scene windows on by the names of their objects.
class WindowController final : public engine::Behaviour {
  FG_REFLECTED(WindowController, engine::Behaviour)

 public:
  // Set when created; never cleared.
  static WindowController* Instance() { return instance_.get(); }

  void Awake() override;

  // Activates the first window whose object is named `name`; false when there is none.
  template <typename T>
  bool OpenWindow(std::string_view name, std::function<void(T&)> openAction = {},
                  std::function<void()> closeAction = {}) {
    WindowObject* window = FindWindow(name);
    if (window == nullptr) return false;
    window->Activete<T>(std::move(openAction), std::move(closeAction));
    return true;
  }
  // The first window whose object is named `name`; null when none is (logged).
  WindowObject* FindWindow(std::string_view name) const;

  std::vector<engine::Ref<WindowObject>> windows;

 private:
  static inline engine::Ref<WindowController> instance_;
};

}  // namespace flockguard
