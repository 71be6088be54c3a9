#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Camera;
class Light;
class Renderer;

// The enabled cameras, lights and renderers, in the order they were enabled. Components add
// themselves in OnEnable and leave in OnDisable; entries of a world torn down without callbacks
// read as gone and are dropped on the next walk.
class RenderRegistry {
 public:
  template <typename T>
  class List {
   public:
    void Add(T* item) { items_.emplace_back(item); }
    void Remove(const T* item) {
      std::erase_if(items_, [item](const Ref<T>& ref) { return ref.get() == item || !ref; });
    }
    // The live entries; drops the gone ones.
    std::vector<T*> Live() {
      std::vector<T*> live;
      live.reserve(items_.size());
      std::erase_if(items_, [&live](const Ref<T>& ref) {
        T* item = ref.get();
        if (item != nullptr) live.push_back(item);
        return item == nullptr;
      });
      return live;
    }

   private:
    std::vector<Ref<T>> items_;
  };

  static List<Camera>& cameras();
  static List<Light>& lights();
  static List<Renderer>& renderers();
};

}  // namespace engine
