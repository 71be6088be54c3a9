#include "engine/rx/composite_disposable.h"

namespace engine {

CompositeDisposable::~CompositeDisposable() {
  Dispose();
}

void CompositeDisposable::Add(Disposable disposable) {
  if (disposed_) {
    disposable.Dispose();
    return;
  }
  items_.push_back(std::move(disposable));
}

void CompositeDisposable::Dispose() {
  disposed_ = true;
  DisposeHeld();
}

void CompositeDisposable::Clear() {
  DisposeHeld();
}

void CompositeDisposable::DisposeHeld() {
  // Taken out first: a disposal may add to or dispose this composite.
  std::vector<Disposable> held = std::move(items_);
  items_.clear();
  for (const Disposable& disposable : held)
    disposable.Dispose();
}

}  // namespace engine
