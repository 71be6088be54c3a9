#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/behaviour.h"
#include "engine/reflect/argument.h"
#include "game/events/game_event_listener.h"
#include "game/framework/void.h"

namespace flockguard {

// Answers the event asset `gameEvent` (of kind E, carrying T) with the designer-wired
// `eventResponse` (a callback list of kind UER), while the component is active.
template <typename T, typename E, typename UER>
class GameEventListenerBase : public engine::Behaviour, public IGameEventListener<T> {
 public:
  std::shared_ptr<E> gameEvent;
  UER eventResponse;

  GameEventListenerBase(const GameEventListenerBase&) = delete;
  GameEventListenerBase& operator=(const GameEventListenerBase&) = delete;
  // A world torn down drops its objects without OnDisable; the event may live on.
  ~GameEventListenerBase() override { Unregister(); }

  void OnEnable() override {
    registered_ = gameEvent;
    if (registered_) registered_->RegisterListener(*this);
  }
  void OnDisable() override { Unregister(); }

  void OnEventInvoked(T item) override {
    if constexpr (std::is_same_v<T, Void>) {
      eventResponse.Invoke();
    } else {
      eventResponse.Invoke(engine::Argument(item));
    }
  }

 protected:
  GameEventListenerBase() = default;

 private:
  void Unregister() {
    if (registered_) registered_->UnregisterListener(*this);
    registered_.reset();
  }

  // The event registered with, which code may have swapped `gameEvent` away from since.
  std::shared_ptr<E> registered_;
};

}  // namespace flockguard
