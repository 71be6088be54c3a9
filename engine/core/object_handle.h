#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Object;

// Index and generation of a live object in the process-wide object table. A handle whose
// generation no longer matches its slot names an object that is gone.
struct ObjectHandle {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 is never live

  friend bool operator==(ObjectHandle, ObjectHandle) = default;
};

class ObjectTable {
 public:
  static ObjectHandle Add(Object* object);
  static void Remove(ObjectHandle handle);
  static bool IsLive(ObjectHandle handle) {
    return handle.index < slots_.size() && slots_[handle.index].generation == handle.generation;
  }
  static Object* Get(ObjectHandle handle) {
    return IsLive(handle) ? slots_[handle.index].object : nullptr;
  }
  static std::size_t LiveCount() { return slots_.size() - freeSlots_.size(); }

 private:
  struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
  };
  static inline std::vector<Slot> slots_;
  static inline std::vector<std::uint32_t> freeSlots_;
};

}  // namespace engine
