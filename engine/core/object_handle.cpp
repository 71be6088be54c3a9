#include "engine/core/object_handle.h"

namespace engine {

ObjectHandle ObjectTable::Add(Object* object) {
  std::uint32_t index;
  if (freeSlots_.empty()) {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  } else {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  }
  slots_[index].object = object;
  return ObjectHandle{index, slots_[index].generation};
}

void ObjectTable::Remove(ObjectHandle handle) {
  if (!IsLive(handle)) return;
  Slot& slot = slots_[handle.index];
  slot.object = nullptr;
  // Skip 0 on wrap-around so that a default handle never becomes live.
  if (++slot.generation == 0) slot.generation = 1;
  freeSlots_.push_back(handle.index);
}

}  // namespace engine
