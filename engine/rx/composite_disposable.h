#pragma once

#include <cstddef>
#include <vector>

#include "engine/rx/disposable.h"

namespace engine {

// Disposables that end together. Once disposed it stays disposed: anything added later is
// disposed at once. Destroying it disposes what it holds, so a behaviour that keeps one as a
// member never gets a timer callback after it is gone.
class CompositeDisposable {
 public:
  CompositeDisposable() = default;
  ~CompositeDisposable();
  CompositeDisposable(const CompositeDisposable&) = delete;
  CompositeDisposable& operator=(const CompositeDisposable&) = delete;

  void Add(Disposable disposable);
  // Disposes everything held and every later addition; doing it again does nothing more.
  void Dispose();
  // Disposes everything held but takes new additions.
  void Clear();
  bool IsDisposed() const { return disposed_; }
  std::size_t count() const { return items_.size(); }

 private:
  void DisposeHeld();
  std::vector<Disposable> items_;
  bool disposed_ = false;
};

}  // namespace engine
