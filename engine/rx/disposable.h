#pragma once

#include <functional>
#include <memory>

namespace engine {

class CompositeDisposable;

// A handle that ends something (a timer subscription...) when disposed. Copies share one state,
// so disposing any copy disposes them all; the ending action runs once. Dropping the handle does
// not dispose: keep it, or add it to a CompositeDisposable, to be able to stop what it ends.
class Disposable {
 public:
  // Disposes nothing.
  Disposable() = default;
  explicit Disposable(std::function<void()> onDispose);

  void Dispose() const;
  bool IsDisposed() const { return state_ != nullptr && state_->disposed; }

  // Hands this to `composite` (disposed with it) and returns it for further use.
  Disposable AddTo(CompositeDisposable& composite) const;

 private:
  struct State {
    std::function<void()> onDispose;
    bool disposed = false;
  };
  std::shared_ptr<State> state_;
};

}  // namespace engine
