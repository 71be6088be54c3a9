#pragma once

#include <memory>

#include "engine/core/behaviour.h"

namespace flockguard {

// Raises an event with a value.
template <typename T>
class IGameEventSender {
 public:
  virtual void Send(T item) = 0;

 protected:
  ~IGameEventSender() = default;
};

// Raises the event asset `event` (of kind TE) for designer-wired buttons and callbacks. Without
// an asset it does nothing.
template <typename T, typename TE>
class GameEventSender : public engine::Behaviour, public IGameEventSender<T> {
 public:
  std::shared_ptr<TE> event;

  void Send(T item) override {
    if (event) event->Invoke(item);
  }

 protected:
  GameEventSender() = default;
};

}  // namespace flockguard
