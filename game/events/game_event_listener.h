#pragma once

namespace flockguard {

// Answers a GameEventBase<T> it registered with.
template <typename T>
class IGameEventListener {
 public:
  virtual void OnEventInvoked(T item) = 0;

 protected:
  ~IGameEventListener() = default;
};

}  // namespace flockguard
