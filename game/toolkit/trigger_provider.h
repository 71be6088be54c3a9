#pragma once

#include <functional>

#include "engine/core/behaviour.h"

namespace flockguard {

// Tells an AnimatorRoot when to start its animation state and when the show or hide is over.
class TriggerProvider : public engine::Behaviour {
  FG_REFLECTED(TriggerProvider, engine::Behaviour)

 public:
  using Callback = std::function<void()>;

  // Either callback may be empty.
  virtual void Init(Callback onStarted, Callback onCompleted) = 0;
};

}  // namespace flockguard
