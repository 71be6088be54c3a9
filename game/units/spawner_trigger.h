#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace flockguard {

class Spawner;

// An invisible volume that starts its spawners when a unit (by default only a player unit)
// walks in, then goes away: it fires once.
class SpawnerTrigger final : public engine::Behaviour {
  FG_REFLECTED(SpawnerTrigger, engine::Behaviour)

 public:
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

  std::vector<engine::Ref<Spawner>> triggerSpawners;
  bool isPlayerTrigger = true;
};

}  // namespace flockguard
