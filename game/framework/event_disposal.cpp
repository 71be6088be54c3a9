/*
 * Queues subscription tokens and spends them first in, first out.
 */
#include "game/framework/event_disposal.h"

#include <utility>

namespace flockguard {

void EventDisposal::Add(DisposeContainer token) {
  disposeActions_.push_back(std::move(token));
}

void EventDisposal::Dispose() {
  while (!disposeActions_.empty()) {
    // Taken out of the queue before it runs, so its action may add to this bag.
    DisposeContainer token = std::move(disposeActions_.front());
    disposeActions_.pop_front();
    token.Invoke();
  }
}

DisposeContainer AddTo(DisposeContainer token, EventDisposal& bag) {
  bag.Add(token);
  return token;
}

}  // namespace flockguard
