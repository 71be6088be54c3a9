#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "game/framework/dispose_container.h"

namespace flockguard {

// An event raised by code for code: listeners are called in the order they were added. The token
// of Add removes its listener; a listener removed while the event is raised is not called any more
// in that raise, one added meanwhile waits for the next.
template <typename... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  DisposeContainer Add(Listener listener) {
    auto entry = std::make_shared<Listener>(std::move(listener));
    listeners_.push_back(entry);
    return DisposeContainer([this, weak = std::weak_ptr<Listener>(entry)] {
      std::erase_if(listeners_, [&](const auto& held) { return held == weak.lock(); });
    });
  }

  void Invoke(Args... args) const {
    std::vector<std::weak_ptr<Listener>> snapshot(listeners_.begin(), listeners_.end());
    for (const std::weak_ptr<Listener>& weak : snapshot) {
      if (auto listener = weak.lock(); listener && *listener) (*listener)(args...);
    }
  }

  std::size_t size() const { return listeners_.size(); }

 private:
  std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace flockguard
