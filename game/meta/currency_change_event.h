#pragma once

#include <memory>
#include <vector>

#include "game/framework/dispose_container.h"
#include "game/framework/event_callback.h"

namespace flockguard {

// Called with the signed change of a count: the new count minus the count before.
using CurrencyDifferentChange = EventCallback<int>;

// The listeners of one currency's count, called in order of subscription. A listener removed
// during a raise is not called after its removal; one added during a raise waits for the next.
class CurrencyChangeEvent {
 public:
  // The token removes the listener again; it may outlive the currency.
  DisposeContainer Add(CurrencyDifferentChange listener);
  // Removes the first entry equal to `listener`.
  void Remove(const CurrencyDifferentChange& listener);
  bool HasListeners() const { return !listeners_->empty(); }
  void Invoke(int different) const;

 private:
  using Listeners = std::vector<CurrencyDifferentChange>;
  static void RemoveFrom(Listeners& listeners, const CurrencyDifferentChange& listener);

  std::shared_ptr<Listeners> listeners_ = std::make_shared<Listeners>();
};

}  // namespace flockguard
