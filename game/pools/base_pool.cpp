/*
 * Registers the setup fields shared by the pool components under their reflected names, so
 * TransformPool only adds its template field.
 */
#include "game/pools/base_pool.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(BasePool) {
  type.Field("PoolKey", &BasePool::PoolKey)
      .Field("PoolParent", &BasePool::PoolParent)
      .Field("InitializeCount", &BasePool::InitializeCount)
      .Field("needPoolBeacon", &BasePool::needPoolBeacon)
      .Field("needSaveCS", &BasePool::needSaveCS);
}

}  // namespace flockguard
