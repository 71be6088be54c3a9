/*
 * Sends a copy home from its scene object alone: BaseBeacon registers the PoolBeacon in
 * ComponentStorage at hand-out, and the lookup here relies on that entry.
 */
#include "game/pools/pool_utility.h"

#include "engine/log/log.h"
#include "game/pools/component_storage.h"
#include "game/pools/pool_beacon.h"

namespace flockguard {

void PoolUtility::ReturnToPool_Beacon(const engine::GameObject& gameObject) {
  PoolBeacon* beacon = ComponentStorage::GetElement<PoolBeacon>(gameObject);
  if (beacon == nullptr) {
    engine::Log::Warning("'{}' carries no pool beacon; it stays where it is", gameObject.name());
    return;
  }
  beacon->ReturnToThePool();
}

}  // namespace flockguard
