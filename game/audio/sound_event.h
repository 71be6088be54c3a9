#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace flockguard {

// Callbacks without arguments, called in the order they were added. A callback removed while the
// event is raised is not called any more in that raise; one added meanwhile waits for the next.
class SoundEvent {
 public:
  using Id = int;

  Id Add(std::function<void()> callback);
  void Remove(Id id);
  void Invoke() const;
  std::size_t size() const { return callbacks_.size(); }

 private:
  bool Contains(Id id) const;

  std::vector<std::pair<Id, std::function<void()>>> callbacks_;
  Id nextId_ = 1;
};

}  // namespace flockguard
