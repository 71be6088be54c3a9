#pragma once

#include <functional>
#include <memory>

namespace flockguard {

// A disposal token: one undo action (a subscription's removal), run at most once. Copies are the
// same token, so a token kept by the caller and also put into a bag still undoes only once.
class DisposeContainer {
 public:
  DisposeContainer() = default;  // a spent token
  explicit DisposeContainer(std::function<void()> disposeAction);

  // Runs the action if it has not run yet, and forgets it.
  void Invoke();
  bool disposed() const { return !disposeAction_ || !*disposeAction_; }

 private:
  std::shared_ptr<std::function<void()>> disposeAction_;
};

}  // namespace flockguard
