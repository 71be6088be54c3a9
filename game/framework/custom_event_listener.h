#pragma once

#include <string>
#include <type_traits>

#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"
#include "engine/reflect/argument.h"
#include "game/framework/event_disposal.h"
#include "game/framework/event_manager.h"
#include "game/framework/void.h"

namespace flockguard {

// Hears `eventName` on the typed channel for T while active and passes the value on to the
// designer-wired `callback` (a Void passes nothing).
template <typename T>
class CustomEventListener : public engine::Behaviour {
 public:
  std::string eventName;
  engine::CallbackList callback;

  void OnEnable() override {
    AddTo(EventManager::Add<T>(eventName,
                               [this](const T& value) { callback.Invoke(ToArgument(value)); }),
          disposal_);
  }
  void OnDisable() override { disposal_.Dispose(); }

 private:
  static engine::Argument ToArgument(const T& value) {
    if constexpr (std::is_same_v<T, Void>) {
      return {};
    } else {
      return engine::Argument(value);
    }
  }

  EventDisposal disposal_;
};

}  // namespace flockguard
