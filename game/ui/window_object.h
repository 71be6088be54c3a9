#pragma once

#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace flockguard {

// An in-scene window: a body object switched on and off, with the callback to run when it is
// switched off.
class WindowObject : public engine::Behaviour {
  FG_REFLECTED(WindowObject, engine::Behaviour)

 public:
  // Keeps `closeAction`, activates the body, then calls `endActiveAction` with this window.
  virtual void Activete(std::function<void(WindowObject&)> endActiveAction,
                        std::function<void()> closeAction);
  // The same, with `endActiveAction` called only when this window is a T.
  template <typename T>
  void Activete(std::function<void(T&)> endActiveAction, std::function<void()> closeAction) {
    std::function<void(WindowObject&)> typed;
    if (endActiveAction) {
      typed = [action = std::move(endActiveAction)](WindowObject& window) {
        if (T* asT = dynamic_cast<T*>(&window)) action(*asT);
      };
    }
    Activete(std::move(typed), std::move(closeAction));
  }
  // Calls the kept close callback if any, then deactivates the body.
  void Deactivate();

  engine::Ref<engine::GameObject> body;

 private:
  std::function<void()> closeAction_;
};

}  // namespace flockguard
