#pragma once

#include "engine/core/ref.h"
#include "game/pools/beacon.h"
#include "game/pools/component_storage.h"
#include "game/pools/pool_beacon.h"

namespace flockguard {

template <typename T>
class PoolInGame;

// The beacon of a copy of a pool component over T.
template <typename T>
class BaseBeacon final : public Beacon {
 public:
  void Initialize(PoolInGame<T>& pool, T& component, PoolBeacon& beacon) {
    Pool = &pool;
    Component = &component;
    MonoMain = &beacon;
    ComponentStorage::Add<PoolBeacon>(beacon);
  }

  // Nothing when the pool component went with its scene before the copy.
  void ReturnToThePool() override {
    if (Pool && Component) Pool->Return(*Component);
  }

  engine::Ref<PoolInGame<T>> Pool;
  engine::Ref<T> Component;
};

}  // namespace flockguard
