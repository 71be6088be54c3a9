#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "engine/assets/template.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "game/pools/object_pool.h"
#include "game/pools/object_pool_base.h"

namespace flockguard {

// Pools by key for the whole run, and which pool handed out each copy taken through Get, so that
// a copy goes home by itself. A key whose pool is orphaned (its parent went with its scene) is
// free again; so is one whose owner removed it.
class PoolHandler {
 public:
  static constexpr const char* kKeyTaken = "ERROR, KEY SETTED, POOLED CREATE BREAK";
  static constexpr const char* kKeyNotFound = "Pool key not found";

  template <typename T>
  static std::shared_ptr<ObjectPool<T>> AddPool(
      std::shared_ptr<const engine::Template> pooledObject, const std::string& poolKey, int count,
      engine::Transform* parent) {
    if (Find(poolKey) != nullptr) {
      engine::Log::Error("pool key '{}' is registered already", poolKey);
      throw std::invalid_argument(kKeyTaken);
    }
    auto pool = std::make_shared<ObjectPool<T>>();
    pool->Initialize(parent, count, std::move(pooledObject));
    pools_[poolKey] = pool;
    return pool;
  }

  template <typename T>
  static T* Get(const std::string& key) {
    const std::shared_ptr<ObjectPoolBase> pool = Find(key);
    if (pool == nullptr) {
      engine::Log::Error("no pool is registered under '{}'", key);
      throw std::out_of_range(kKeyNotFound);
    }
    T* copy = Typed<T>(*pool, key).Get();
    if (copy != nullptr) inGame_[copy->gameObject().instanceId()] = pool;
    return copy;
  }

  // Back to the pool that handed it out through Get. A copy that did not come from Get is the
  // caller's mistake: a warning, and it stays where it is.
  template <typename T>
  static void Return(T& value) {
    const auto entry = inGame_.find(value.gameObject().instanceId());
    if (entry == inGame_.end()) {
      engine::Log::Warning("'{}' was not taken from a pool by key; return it with its key",
                           value.gameObject().name());
      return;
    }
    const std::shared_ptr<ObjectPoolBase> pool = entry->second.lock();
    inGame_.erase(entry);
    if (pool != nullptr) Typed<T>(*pool, "").Return(value);
  }

  // Nothing happens for a key that is not registered.
  template <typename T>
  static void Return(const std::string& key, T& element) {
    const std::shared_ptr<ObjectPoolBase> pool = Find(key);
    if (pool == nullptr) return;
    inGame_.erase(element.gameObject().instanceId());
    Typed<T>(*pool, key).Return(element);
  }

  // Frees the key if `pool` is what it holds (its owner is going).
  static void RemovePool(const std::string& key, const ObjectPoolBase& pool);
  static bool HasPool(const std::string& key) { return Find(key) != nullptr; }

 private:
  // The live pool of `key`, null when none; an orphaned pool is dropped on the way.
  static std::shared_ptr<ObjectPoolBase> Find(const std::string& key);

  template <typename T>
  static ObjectPool<T>& Typed(ObjectPoolBase& pool, const std::string& key) {
    auto* typed = dynamic_cast<ObjectPool<T>*>(&pool);
    if (typed == nullptr) {
      throw std::invalid_argument("pool '" + key + "' holds " + pool.BaseType().name() + ", not " +
                                  T::StaticType().name());
    }
    return *typed;
  }

  static inline std::map<std::string, std::shared_ptr<ObjectPoolBase>> pools_;
  static inline std::unordered_map<std::uint64_t, std::weak_ptr<ObjectPoolBase>> inGame_;
};

}  // namespace flockguard
