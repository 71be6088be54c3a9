#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/framework/dispose_container.h"
#include "game/framework/event_base.h"
#include "game/framework/event_callback.h"

namespace flockguard {

// One channel of the bus: for every text key, the callbacks in order of subscription. A key's
// list is made on its first subscription and kept for the whole run.
template <typename... Args>
class KeyedEvent : public EventBase {
 public:
  using Callback = EventCallback<Args...>;

  // Appends the callback; the token removes it (or an equal one) again. Tables live for the
  // whole run, so the token may keep a reference to this one.
  DisposeContainer Add(std::string_view key, Callback callback) {
    auto list = lists_.find(key);
    if (list == lists_.end())
      list = lists_.emplace(std::string(key), std::vector<Callback>()).first;
    list->second.push_back(callback);
    return DisposeContainer(
        [this, key = std::string(key), callback = std::move(callback)] { Remove(key, callback); });
  }

  // Removes the first entry equal to `callback`.
  void Remove(std::string_view key, const Callback& callback) {
    auto list = lists_.find(key);
    if (list == lists_.end()) return;
    auto entry = std::find(list->second.begin(), list->second.end(), callback);
    if (entry == list->second.end()) return;
    // The entry may be the very callback that is running (one removing itself): keep its
    // callable alive until the dispatch is over.
    if (dispatchDepth_ > 0) retired_.push_back(*entry);
    list->second.erase(entry);
  }

  // Calls the key's callbacks on the live list, without a copy: the length is read again before
  // every step, so a callback added meanwhile is called in this dispatch, and a removal of the
  // running or an earlier entry makes the entry after it be skipped. An exception ends the
  // dispatch and goes on to the caller.
  void Invoke(std::string_view key, Args... args) {
    auto found = lists_.find(key);
    if (found == lists_.end()) return;
    const std::vector<Callback>& list = found->second;  // map nodes stay put when the map grows
    DispatchScope scope(*this);
    for (std::size_t i = 0; i < list.size(); ++i) {
      // The callable, not the handle: the handle moves if the callback makes the list grow.
      if (typename Callback::Callable* callable = list[i].callable()) {
        callable->Call(args...);
      }
    }
  }

 private:
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const {
      return std::hash<std::string_view>()(key);
    }
  };

  class DispatchScope {
   public:
    explicit DispatchScope(KeyedEvent& event) : event_(event) { ++event_.dispatchDepth_; }
    ~DispatchScope() {
      if (--event_.dispatchDepth_ > 0) return;
      // Released outside the member, in case a released callable's destructor touches the bus.
      auto released = std::move(event_.retired_);
      event_.retired_.clear();
    }
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;

   private:
    KeyedEvent& event_;
  };

  std::unordered_map<std::string, std::vector<Callback>, KeyHash, std::equal_to<>> lists_;
  int dispatchDepth_ = 0;
  std::vector<Callback> retired_;
};

}  // namespace flockguard
