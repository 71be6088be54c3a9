/*
 * Forwards a copy's return to the beacon object stored on it, which knows the typed pool;
 * PoolInGame replaces that beacon at each hand-out that uses one.
 */
#include "game/pools/pool_beacon.h"

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(PoolBeacon) {
  type.Method("ReturnToThePool", &PoolBeacon::ReturnToThePool);
}

void PoolBeacon::ReturnToThePool() {
  if (ThisBeacon == nullptr) {
    engine::Log::Warning("PoolBeacon on '{}': the copy came from no pool", gameObject().name());
    return;
  }
  ThisBeacon->ReturnToThePool();
}

}  // namespace flockguard
