#include "game/framework/event_disposal.h"

#include <utility>

namespace flockguard {

void EventDisposal::Add(DisposeContainer token) {
  _disposeActions.push_back(std::move(token));
}

void EventDisposal::Dispose() {
  while (!_disposeActions.empty()) {
    DisposeContainer token = std::move(_disposeActions.front());
    _disposeActions.pop_front();
    token.Invoke();
  }
}

DisposeContainer AddTo(DisposeContainer token, EventDisposal& bag) {
  bag.Add(token);
  return token;
}

}  // namespace flockguard
