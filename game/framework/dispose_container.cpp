#include "game/framework/dispose_container.h"

#include <utility>

namespace flockguard {

DisposeContainer::DisposeContainer(std::function<void()> disposeAction)
    : disposeAction_(std::make_shared<std::function<void()>>(std::move(disposeAction))) {}

void DisposeContainer::Invoke() {
  if (disposed()) return;
  // Forgotten before it runs, so that an action reaching this token again finds it spent.
  std::function<void()> action = std::move(*disposeAction_);
  *disposeAction_ = nullptr;
  action();
}

}  // namespace flockguard
