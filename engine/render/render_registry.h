#pragma once

#include <cstddef>
#include <cstdint>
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
  // Where a component sits in its list. The component keeps it, so that leaving takes the same
  // time however long the list is; only the list reads or writes it.
  struct Slot {
    static constexpr std::size_t kUnlisted = SIZE_MAX;
    std::size_t index = kUnlisted;
  };

  template <typename T>
  class List {
   public:
    // `slot` belongs to `item` and lives as long as it does.
    void Add(T* item, Slot& slot) {
      slot.index = entries_.size();
      entries_.push_back({item, &slot});
    }
    // Leaves a hole where the entry was, so that the others keep their order: drawing, the first
    // camera and the first light go by it. The next walk closes the holes.
    void Remove(Slot& slot) {
      if (slot.index >= entries_.size() || entries_[slot.index].slot != &slot) return;
      entries_[slot.index] = Entry{};
      slot.index = Slot::kUnlisted;
      // Nothing may walk the list for a long time (nothing is drawn headless): closing the holes
      // once they are half of it costs each removal a constant share.
      if (++holes_ * 2 > entries_.size()) Compact();
    }
    // The live entries, in order; drops the gone ones.
    std::vector<T*> Live() {
      Compact();
      std::vector<T*> live;
      live.reserve(entries_.size());
      for (const Entry& entry : entries_)
        live.push_back(entry.item.get());
      return live;
    }
    // The same as handles, appended to `into`: a walk whose callbacks may end entries keeps one
    // buffer from frame to frame instead of a new list each.
    void AppendLive(std::vector<Ref<T>>& into) {
      Compact();
      for (const Entry& entry : entries_)
        into.push_back(entry.item);
    }

   private:
    struct Entry {
      Ref<T> item;
      Slot* slot = nullptr;  // read only while `item` lives
    };

    void Compact() {
      std::size_t kept = 0;
      for (const Entry& entry : entries_) {
        if (!entry.item) continue;
        entry.slot->index = kept;
        entries_[kept++] = entry;
      }
      entries_.resize(kept);
      holes_ = 0;
    }

    std::vector<Entry> entries_;
    std::size_t holes_ = 0;
  };

  static List<Camera>& cameras();
  static List<Light>& lights();
  static List<Renderer>& renderers();
};

}  // namespace engine
