#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "game/pools/pool_handler.h"

namespace flockguard {

// Sending copies home without holding their pool.
class PoolUtility {
 public:
  template <typename T>
  static void ReturnToThePool(T& component) {
    PoolHandler::Return(component);
  }
  template <typename T>
  static void ReturnToThePool(T& component, const std::string& key) {
    PoolHandler::Return(key, component);
  }
  // Through the beacon of the copy that is `gameObject`; a warning when it carries none.
  static void ReturnToPool_Beacon(const engine::GameObject& gameObject);
};

}  // namespace flockguard
