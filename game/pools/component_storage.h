/*
 * Finds components by the instance id of their scene object, through one static map per component
 * type that lasts for the whole run. Add fills the map, GetElement reads it and drops an entry
 * whose component is gone, and Remove erases by id. The overloads taking an object or a component
 * only work out the id first.
 */
#pragma once

#include <cstdint>
#include <typeindex>
#include <unordered_map>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace flockguard {

// One component of each type per scene object, found by the object alone. Entries of destroyed
// objects read as absent.
class ComponentStorage {
 public:
  // An object already registered for T keeps its entry.
  template <typename T>
  static void Add(T& element) {
    auto& saved = Saver<T>();
    const std::uint64_t id = element.gameObject().instanceId();
    const auto found = saved.find(id);
    // A second live component on the same object is ignored, while an entry whose component was
    // destroyed is overwritten below.
    if (found != saved.end() && found->second) return;
    saved[id] = &element;
  }

  template <typename T>
  static T* GetElement(std::uint64_t identity) {
    auto& saved = Saver<T>();
    const auto found = saved.find(identity);
    if (found == saved.end()) return nullptr;
    T* element = found->second.get();
    // Dead entries are cleared only when looked up; an id nobody asks for again keeps its entry
    // until Remove.
    if (element == nullptr) saved.erase(found);
    return element;
  }
  template <typename T>
  static T* GetElement(const engine::GameObject& object) {
    return GetElement<T>(object.instanceId());
  }
  template <typename T>
  static T* GetElement(const engine::Component& component) {
    return GetElement<T>(component.gameObject().instanceId());
  }

  template <typename T>
  static void Remove(std::uint64_t identity) {
    Saver<T>().erase(identity);
  }
  template <typename T>
  static void Remove(const engine::GameObject& object) {
    Remove<T>(object.instanceId());
  }
  template <typename T>
  static void Remove(const engine::Component& element) {
    Remove<T>(element.gameObject().instanceId());
  }

 private:
  template <typename T>
  static std::unordered_map<std::uint64_t, engine::Ref<T>>& Saver() {
    static std::unordered_map<std::uint64_t, engine::Ref<T>> saved;
    return saved;
  }
};

}  // namespace flockguard
