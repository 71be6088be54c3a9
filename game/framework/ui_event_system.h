/*
 * Gives each model type its own event names on the shared DynamicEventManager: every call builds a
 * prefixed bus key and forwards to it, and the only state kept here is the prefix of each type.
 * The enum overloads turn their key into text and call the text overloads, so an enumerator and a
 * string with the same text reach the same event.
 */
#pragma once

#include <any>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "engine/reflect/enum_table.h"
#include "game/framework/dispose_container.h"
#include "game/framework/dynamic_event_manager.h"
#include "game/framework/enum_key.h"
#include "game/framework/event_tables.h"

namespace flockguard {

// DynamicEventManager's events scoped by a user-interface model type T: the bus key is
// "UIVM_SWITCHER_" + T's full name (namespaces and class, as C++ writes it) + "_" + the key, so
// the same key of two models, or of a model and the plain bus, are different events.
class UIEventSystem {
 public:
  UIEventSystem() = delete;

  // Takes either kind of listener and forwards it unchanged, leaving the choice between them to
  // the overloads of DynamicEventManager.
  template <typename T, typename F>
  requires DynamicArgListener<F> || DynamicArgsListener<F>
  static DisposeContainer AddEvent(std::string_view key, F&& callback) {
    return DynamicEventManager::Add(BusKey<T>(key), std::forward<F>(callback));
  }
  // T must be the one given to `AddEvent`; with another the bus key differs and the callback stays
  // subscribed.
  template <typename T>
  static void RemoveEvent(std::string_view key, const DynamicArgCallback& callback) {
    DynamicEventManager::Remove(BusKey<T>(key), callback);
  }
  template <typename T>
  static void RemoveEvent(std::string_view key, const DynamicArgsCallback& callback) {
    DynamicEventManager::Remove(BusKey<T>(key), callback);
  }
  // An ObjectArgs argument goes to the overload below, because an exact match wins over the
  // conversion to std::any.
  template <typename T>
  static void InvokeEvent(std::string_view key, const std::any& value) {
    DynamicEventManager::Invoke(BusKey<T>(key), value);
  }
  template <typename T>
  static void InvokeEvent(std::string_view key, const ObjectArgs& args) {
    DynamicEventManager::Invoke(BusKey<T>(key), args);
  }

  template <typename T, engine::DescribedEnum E, typename F>
  requires DynamicArgListener<F> || DynamicArgsListener<F>
  static DisposeContainer AddEvent(E key, F&& callback) {
    return AddEvent<T>(EnumKey(key).text(), std::forward<F>(callback));
  }
  template <typename T, engine::DescribedEnum E>
  static void RemoveEvent(E key, const DynamicArgCallback& callback) {
    RemoveEvent<T>(EnumKey(key).text(), callback);
  }
  template <typename T, engine::DescribedEnum E>
  static void RemoveEvent(E key, const DynamicArgsCallback& callback) {
    RemoveEvent<T>(EnumKey(key).text(), callback);
  }
  template <typename T, engine::DescribedEnum E>
  static void InvokeEvent(E key, const std::any& value) {
    InvokeEvent<T>(EnumKey(key).text(), value);
  }
  template <typename T, engine::DescribedEnum E>
  static void InvokeEvent(E key, const ObjectArgs& args) {
    InvokeEvent<T>(EnumKey(key).text(), args);
  }

  template <typename T>
  static std::string BusKey(std::string_view key) {
    // One static per T, so the type's name is worked out on the first call and later calls copy
    // the prefix. For flockguard::ShopModel the key "Open" becomes
    // "UIVM_SWITCHER_flockguard::ShopModel_Open".
    static const std::string prefix = "UIVM_SWITCHER_" + FullName(typeid(T)) + "_";
    std::string busKey = prefix;
    busKey += key;
    return busKey;
  }

 private:
  // "flockguard::ShopModel"
  static std::string FullName(const std::type_info& type);
};

}  // namespace flockguard
