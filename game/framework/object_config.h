#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/reflect/asset.h"
#include "engine/reflect/type_info.h"

namespace flockguard {

template <typename T = void>
class ObjectConfig;

// Raised when a configuration class has no asset, or its asset is not a configuration.
class ConfigError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Base of every configuration asset: one asset per class, at the resource path "Configs/" + the
// class name, loaded on first request and kept for the whole run.
template <>
class ObjectConfig<void> : public engine::Asset {
  FG_REFLECTED(ObjectConfig, engine::Asset)

 public:
  // The asset registered for `type`, loaded on first request. Throws ConfigError when there is
  // none or it is not a configuration; nothing is kept then, so a later request tries again.
  static ObjectConfig& GetConfig(const engine::TypeInfo& type);
  // Null when the asset found under T's name is a configuration of another class.
  template <typename T>
  static T* GetConfig() {
    return dynamic_cast<T*>(&GetConfig(T::StaticType()));
  }
  // One asset for every concrete configuration class, in registration order.
  static std::vector<ObjectConfig*> GetAllConfigs();
  // Forgets every loaded configuration; for tests and content reloads.
  static void ClearCache();
  // "Имя конфига <qualified class name> занято не конфигом!"
  static std::string MissingMessage(const engine::TypeInfo& type);

 protected:
  ObjectConfig() = default;
};

namespace detail {
// Grows whenever the cache is cleared, so that per-class shortcuts know to look again.
unsigned ConfigCacheGeneration();
}  // namespace detail

// Base of a configuration class C, which derives from ObjectConfig<C> and is reached as
// C::Instance(). Where the asset under C's name is a configuration of another class, Instance
// throws the registry's error instead of handing out nothing.
template <typename T>
class ObjectConfig : public ObjectConfig<void> {
 public:
  static T& Instance() {
    if (instance_ == nullptr || generation_ != detail::ConfigCacheGeneration()) {
      T* found = ObjectConfig<void>::GetConfig<T>();
      if (found == nullptr) throw ConfigError(MissingMessage(T::StaticType()));
      instance_ = found;
      generation_ = detail::ConfigCacheGeneration();
    }
    return *instance_;
  }

 private:
  // The cache keeps every configuration for the run, so the pointer stays good until a clear.
  static inline T* instance_ = nullptr;
  static inline unsigned generation_ = 0;
};

}  // namespace flockguard
