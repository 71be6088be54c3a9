#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "game/pools/beacon.h"

namespace flockguard {

// On a copy handed out by a pool component: sends it home through its beacon.
class PoolBeacon final : public engine::Behaviour {
  FG_REFLECTED(PoolBeacon, engine::Behaviour)

 public:
  // A warning when the copy came from no pool component.
  void ReturnToThePool();

  std::shared_ptr<Beacon> ThisBeacon;
};

}  // namespace flockguard
