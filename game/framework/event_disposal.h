#pragma once

#include <cstddef>
#include <deque>

#include "game/framework/dispose_container.h"

namespace flockguard {

// A bag of disposal tokens, owned by the component that subscribed and emptied when it is
// deactivated. A bag destroyed with tokens inside disposes them, so that no subscription
// outlives its owner.
class EventDisposal {
 public:
  EventDisposal() = default;
  ~EventDisposal() { Dispose(); }
  EventDisposal(const EventDisposal&) = delete;
  EventDisposal& operator=(const EventDisposal&) = delete;

  void Add(DisposeContainer token);
  // Invokes the tokens in the order they were added; tokens added meanwhile are disposed too.
  // The bag can be used again afterwards.
  void Dispose();
  std::size_t size() const { return disposeActions_.size(); }

 private:
  std::deque<DisposeContainer> disposeActions_;
};

// Puts `token` into `bag` and returns it, so that subscribing and bagging are one expression:
// AddTo(EventManager::Add("Win", callback), disposal_);
DisposeContainer AddTo(DisposeContainer token, EventDisposal& bag);

}  // namespace flockguard
