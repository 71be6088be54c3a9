#pragma once

#include "engine/core/ref.h"

namespace flockguard {

class PoolBeacon;

// What a pooled copy carries to go home: the pool that handed it out, kept by its kind.
class Beacon {
 public:
  virtual ~Beacon() = default;
  virtual void ReturnToThePool() = 0;

  engine::Ref<PoolBeacon> MonoMain;
};

}  // namespace flockguard
