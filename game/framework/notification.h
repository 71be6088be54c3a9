#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "game/framework/dispose_container.h"

namespace flockguard {

// An event raised by code for code: listeners are called in the order they were added. The token
// of Add removes its listener, and may outlive the event (its owner destroyed first); a listener
// removed while the event is raised is not called any more in that raise, one added meanwhile
// waits for the next. A copy starts without listeners.
template <typename... Args>
class Notification {
 public:
  using Listener = std::function<void(Args...)>;

  Notification() = default;
  Notification(const Notification&) {}
  Notification& operator=(const Notification&) { return *this; }

  DisposeContainer Add(Listener listener) {
    auto entry = std::make_shared<Listener>(std::move(listener));
    listeners_->push_back(entry);
    return DisposeContainer(
        [list = std::weak_ptr<List>(listeners_), weak = std::weak_ptr<Listener>(entry)] {
          const std::shared_ptr<List> held = list.lock();
          const std::shared_ptr<Listener> removed = weak.lock();
          if (held && removed) std::erase(*held, removed);
        });
  }

  void Invoke(Args... args) const {
    std::vector<std::weak_ptr<Listener>> snapshot(listeners_->begin(), listeners_->end());
    for (const std::weak_ptr<Listener>& weak : snapshot) {
      if (auto listener = weak.lock(); listener && *listener) (*listener)(args...);
    }
  }

  std::size_t size() const { return listeners_->size(); }

 private:
  using List = std::vector<std::shared_ptr<Listener>>;
  std::shared_ptr<List> listeners_ = std::make_shared<List>();
};

}  // namespace flockguard
