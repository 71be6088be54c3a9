#pragma once

#include <string_view>
#include <utility>

#include "engine/reflect/enum_table.h"
#include "game/framework/dispose_container.h"
#include "game/framework/enum_key.h"
#include "game/framework/event_handler.h"
#include "game/framework/event_tables.h"
#include "game/framework/generic_event_handler.h"

namespace flockguard {

// The process-wide synchronous event bus: callbacks without argument, with one value of a static
// type T, or with an array of values, each kind in its own channel. Keys are texts; an
// enumeration member stands for its name. Delivery happens in the raiser's call, in order of
// subscription. Main thread only.
class EventManager {
 public:
  EventManager() = delete;

  static DisposeContainer Add(std::string_view key, EventCallback<> callback);
  template <typename T>
  static DisposeContainer Add(std::string_view key, EventCallback<const T&> callback);
  static DisposeContainer Add(std::string_view key, ObjectArgsCallback callback);

  static void Remove(std::string_view key, const EventCallback<>& callback);
  template <typename T>
  static void Remove(std::string_view key, const EventCallback<const T&>& callback);
  static void Remove(std::string_view key, const ObjectArgsCallback& callback);

  static void Invoke(std::string_view key);
  // Reaches only the callbacks added for exactly T.
  template <typename T>
  static void Invoke(std::string_view key, const T& value);
  // Every callback gets the caller's array itself.
  static void Invoke(std::string_view key, const ObjectArgs& args);

  template <engine::DescribedEnum E>
  static DisposeContainer Add(E key, EventCallback<> callback) {
    return Add(EnumKey(key).text(), std::move(callback));
  }
  template <typename T, engine::DescribedEnum E>
  static DisposeContainer Add(E key, EventCallback<const T&> callback) {
    return Add<T>(EnumKey(key).text(), std::move(callback));
  }
  template <engine::DescribedEnum E>
  static DisposeContainer Add(E key, ObjectArgsCallback callback) {
    return Add(EnumKey(key).text(), std::move(callback));
  }

  template <engine::DescribedEnum E>
  static void Remove(E key, const EventCallback<>& callback) {
    Remove(EnumKey(key).text(), callback);
  }
  template <typename T, engine::DescribedEnum E>
  static void Remove(E key, const EventCallback<const T&>& callback) {
    Remove<T>(EnumKey(key).text(), callback);
  }
  template <engine::DescribedEnum E>
  static void Remove(E key, const ObjectArgsCallback& callback) {
    Remove(EnumKey(key).text(), callback);
  }

  template <engine::DescribedEnum E>
  static void Invoke(E key) {
    Invoke(EnumKey(key).text());
  }
  template <typename T, engine::DescribedEnum E>
  static void Invoke(E key, const T& value) {
    Invoke<T>(EnumKey(key).text(), value);
  }
  template <engine::DescribedEnum E>
  static void Invoke(E key, const ObjectArgs& args) {
    Invoke(EnumKey(key).text(), args);
  }
};

template <typename T>
DisposeContainer EventManager::Add(std::string_view key, EventCallback<const T&> callback) {
  return GenericEventHandler::Get<T>().Add(key, std::move(callback));
}

template <typename T>
void EventManager::Remove(std::string_view key, const EventCallback<const T&>& callback) {
  if (GenericEvent<T>* table = GenericEventHandler::Find<T>()) table->Remove(key, callback);
}

template <typename T>
void EventManager::Invoke(std::string_view key, const T& value) {
  if (GenericEvent<T>* table = GenericEventHandler::Find<T>()) table->Invoke(key, value);
}

}  // namespace flockguard
