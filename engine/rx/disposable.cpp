#include "engine/rx/disposable.h"

#include "engine/rx/composite_disposable.h"

namespace engine {

Disposable::Disposable(std::function<void()> onDispose)
    : state_(std::make_shared<State>(State{std::move(onDispose)})) {}

void Disposable::Dispose() const {
  if (state_ == nullptr || state_->disposed) return;
  state_->disposed = true;
  // Released before running, so whatever it captured goes even if the action throws.
  std::function<void()> action = std::move(state_->onDispose);
  state_->onDispose = nullptr;
  if (action) action();
}

Disposable Disposable::AddTo(CompositeDisposable& composite) const {
  composite.Add(*this);
  return *this;
}

}  // namespace engine
