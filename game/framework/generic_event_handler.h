#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "game/framework/event_base.h"
#include "game/framework/event_tables.h"

namespace flockguard {

// The typed channel: one GenericEvent<T> per argument type, found by the exact type, so that
// tables for a base and a derived type have nothing to do with each other.
class GenericEventHandler {
 public:
  // Null until the first subscription with this argument type.
  template <typename T>
  static GenericEvent<T>* Find() {
    auto& tables = Tables();
    auto found = tables.find(std::type_index(typeid(T)));
    return found == tables.end() ? nullptr : static_cast<GenericEvent<T>*>(found->second.get());
  }

  template <typename T>
  static GenericEvent<T>& Get() {
    std::unique_ptr<EventBase>& table = Tables()[std::type_index(typeid(T))];
    if (!table) table = std::make_unique<GenericEvent<T>>();
    return static_cast<GenericEvent<T>&>(*table);
  }

 private:
  using TableMap = std::unordered_map<std::type_index, std::unique_ptr<EventBase>>;
  static TableMap& Tables();
};

}  // namespace flockguard
