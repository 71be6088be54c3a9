#include "game/meta/currency_change_event.h"

#include <algorithm>

namespace flockguard {

DisposeContainer CurrencyChangeEvent::Add(CurrencyDifferentChange listener) {
  listeners_->push_back(listener);
  return DisposeContainer([weak = std::weak_ptr<Listeners>(listeners_), listener] {
    if (std::shared_ptr<Listeners> listeners = weak.lock()) RemoveFrom(*listeners, listener);
  });
}

void CurrencyChangeEvent::Remove(const CurrencyDifferentChange& listener) {
  RemoveFrom(*listeners_, listener);
}

void CurrencyChangeEvent::RemoveFrom(Listeners& listeners,
                                     const CurrencyDifferentChange& listener) {
  if (auto found = std::find(listeners.begin(), listeners.end(), listener);
      found != listeners.end())
    listeners.erase(found);
}

void CurrencyChangeEvent::Invoke(int different) const {
  // The copies keep each callable alive while it runs, also when it removes itself; a listener
  // still has to be subscribed when its turn comes.
  const Listeners snapshot = *listeners_;
  const std::shared_ptr<Listeners> live = listeners_;
  for (const CurrencyDifferentChange& listener : snapshot) {
    if (std::find(live->begin(), live->end(), listener) != live->end()) listener(different);
  }
}

}  // namespace flockguard
