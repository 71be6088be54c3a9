/*
 * Looks up and frees pool keys; an orphaned pool stays in the map until its key is next looked up.
 */
#include "game/pools/pool_handler.h"

namespace flockguard {

void PoolHandler::RemovePool(const std::string& key, const ObjectPoolBase& pool) {
  const auto found = pools_.find(key);
  // The key may since have gone to a newer pool, which must survive the old owner's OnDestroy.
  if (found != pools_.end() && found->second.get() == &pool) pools_.erase(found);
}

std::shared_ptr<ObjectPoolBase> PoolHandler::Find(const std::string& key) {
  const auto found = pools_.find(key);
  if (found == pools_.end()) return nullptr;
  if (found->second->IsOrphaned()) {
    pools_.erase(found);
    return nullptr;
  }
  return found->second;
}

}  // namespace flockguard
