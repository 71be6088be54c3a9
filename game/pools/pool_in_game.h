#pragma once

#include <memory>

#include "engine/assets/template.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "game/pools/base_beacon.h"
#include "game/pools/base_pool.h"
#include "game/pools/component_storage.h"
#include "game/pools/object_pool.h"
#include "game/pools/pool_beacon.h"
#include "game/pools/pool_handler.h"

namespace flockguard {

// A pool component over T: registers its pool under `PoolKey` and frees the key when it goes, so
// the next load of its scene registers it again. Copies it hands out are not recorded by the
// registry; they go home through this component, their key or their beacon.
template <typename T>
class PoolInGame : public BasePool {
 public:
  // A message naming the object when the key or the template is missing.
  void Initialize() override {
    if (PoolKey.empty() || pooledObject == nullptr) {
      engine::Log::Error("{} on '{}': it needs a PoolKey and a pooledObject", GetType().name(),
                         gameObject().name());
      return;
    }
    currentPool = PoolHandler::AddPool<T>(pooledObject, PoolKey, InitializeCount, Parent());
  }

  virtual T* GetObject() {
    if (currentPool == nullptr) {
      engine::Log::Error("{} on '{}': the pool was not made; nothing to hand out", GetType().name(),
                         gameObject().name());
      return nullptr;
    }
    T* copy = currentPool->Get();
    if (copy == nullptr) return nullptr;
    if (needPoolBeacon) {
      PoolBeacon* beacon = copy->gameObject().template GetComponent<PoolBeacon>();
      if (beacon == nullptr) beacon = &copy->gameObject().template AddComponent<PoolBeacon>();
      auto made = std::make_shared<BaseBeacon<T>>();
      made->Initialize(*this, *copy, *beacon);
      beacon->ThisBeacon = std::move(made);
    }
    if (needSaveCS) ComponentStorage::Add<T>(*copy);
    return copy;
  }

  virtual void Return(T& returnValue) {
    if (currentPool != nullptr) currentPool->Return(returnValue);
  }

  void OnDestroy() override {
    if (currentPool != nullptr) PoolHandler::RemovePool(PoolKey, *currentPool);
  }

  std::shared_ptr<engine::Template> pooledObject;

 protected:
  std::shared_ptr<ObjectPool<T>> currentPool;
};

}  // namespace flockguard
