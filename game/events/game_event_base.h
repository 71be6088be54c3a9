#pragma once

#include <algorithm>
#include <cstdint>
#include <exception>
#include <vector>

#include "engine/log/log.h"
#include "engine/reflect/asset.h"
#include "game/events/game_event_listener.h"

namespace flockguard {

// An event designers share between scene objects as an asset: senders raise it, listeners
// registered with it answer, synchronously, inside the raise.
//
// Listeners are called in the order they registered, so a replay never depends on where they sit
// in memory. A raise calls the listeners registered when it began, skipping any unregistered
// since (it may be on its way out); one registered during a raise is called from the next raise
// on. Unregistering and registering again moves a listener to the end of the order.
template <typename T>
class GameEventBase : public engine::Asset {
 public:
  void Invoke(T item) {
    const std::vector<Entry> raised = listeners_;
    for (const Entry& entry : raised) {
      if (!IsStillRegistered(entry)) continue;
      // One failing listener does not keep the event from the others.
      try {
        entry.listener->OnEventInvoked(item);
      } catch (const std::exception& error) {
        engine::Log::Error("Event '{}': a listener failed: {}", path(), error.what());
      }
    }
  }

  // Registering a listener already there keeps its place.
  void RegisterListener(IGameEventListener<T>& listener) {
    if (Find(listener) == listeners_.end()) listeners_.push_back({&listener, nextSerial_++});
  }

  void UnregisterListener(IGameEventListener<T>& listener) {
    if (auto found = Find(listener); found != listeners_.end()) listeners_.erase(found);
  }

  std::size_t listenerCount() const { return listeners_.size(); }

 protected:
  GameEventBase() = default;

 private:
  struct Entry {
    IGameEventListener<T>* listener;
    // Tells a registration from an earlier one of the same listener (or of a new listener at
    // the address of a gone one).
    std::uint64_t serial;
  };

  auto Find(const IGameEventListener<T>& listener) {
    return std::find_if(listeners_.begin(), listeners_.end(),
                        [&listener](const Entry& entry) { return entry.listener == &listener; });
  }

  bool IsStillRegistered(const Entry& raised) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&raised](const Entry& entry) { return entry.serial == raised.serial; });
  }

  std::vector<Entry> listeners_;
  std::uint64_t nextSerial_ = 1;
};

}  // namespace flockguard
