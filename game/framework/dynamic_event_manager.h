#pragma once

#include <any>
#include <string_view>
#include <utility>

#include "engine/reflect/enum_table.h"
#include "game/framework/dispose_container.h"
#include "game/framework/enum_key.h"
#include "game/framework/event_handler.h"
#include "game/framework/event_tables.h"

namespace flockguard {

// The bus's channels for callbacks taking one value of any kind or an array of values, apart
// from EventManager's: the same key here and there names two events.
class DynamicEventManager {
 public:
  DynamicEventManager() = delete;

  template <DynamicArgListener F>
  static DisposeContainer Add(std::string_view key, F&& callback) {
    return DynamicArgHandler::Get().Add(key, DynamicArgCallback(std::forward<F>(callback)));
  }
  template <DynamicArgsListener F>
  static DisposeContainer Add(std::string_view key, F&& callback) {
    return DynamicArgsHandler::Get().Add(key, DynamicArgsCallback(std::forward<F>(callback)));
  }

  static void Remove(std::string_view key, const DynamicArgCallback& callback);
  static void Remove(std::string_view key, const DynamicArgsCallback& callback);

  // The value reaches every callback unchanged.
  static void Invoke(std::string_view key, const std::any& value);
  // Every callback gets the caller's array itself.
  static void Invoke(std::string_view key, const ObjectArgs& args);

  template <engine::DescribedEnum E, typename F>
  requires DynamicArgListener<F> || DynamicArgsListener<F>
  static DisposeContainer Add(E key, F&& callback) {
    return Add(EnumKey(key).text(), std::forward<F>(callback));
  }
  template <engine::DescribedEnum E>
  static void Remove(E key, const DynamicArgCallback& callback) {
    Remove(EnumKey(key).text(), callback);
  }
  template <engine::DescribedEnum E>
  static void Remove(E key, const DynamicArgsCallback& callback) {
    Remove(EnumKey(key).text(), callback);
  }
  template <engine::DescribedEnum E>
  static void Invoke(E key, const std::any& value) {
    Invoke(EnumKey(key).text(), value);
  }
  template <engine::DescribedEnum E>
  static void Invoke(E key, const ObjectArgs& args) {
    Invoke(EnumKey(key).text(), args);
  }
};

}  // namespace flockguard
