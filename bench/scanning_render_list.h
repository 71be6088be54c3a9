#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace bench {

// The plain reference for the registry's lists (engine/render/render_registry.h): entries in the
// order they were added, and every removal scans the whole list for its entry. The same order,
// at a cost that grows with the square of the entries made and removed; the registry benchmark
// measures the engine's list against it.
template <typename T>
class ScanningRenderList {
 public:
  void Add(T* item) { items_.emplace_back(item); }
  void Remove(const T* item) {
    std::erase_if(items_, [item](const engine::Ref<T>& ref) { return ref.get() == item || !ref; });
  }
  std::size_t size() const { return items_.size(); }

 private:
  std::vector<engine::Ref<T>> items_;
};

}  // namespace bench
