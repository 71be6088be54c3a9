#pragma once

#include <functional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/units/unit_for_spawn.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace flockguard {

// Opens its door after a delay and lets its units out one by one, each after a short random
// pause and at a random offset around the spawn point. A spawner spawns once.
class Spawner final : public engine::Behaviour {
  FG_REFLECTED(Spawner, engine::Behaviour)

 public:
  void Start() override;

  // Does nothing once spawning has started.
  void SpawnUnits();

  std::vector<UnitForSpawn> unitsForSpawn;
  float timeToSpawn = 0;
  engine::Ref<engine::Transform> spawnPoint;
  bool spawnOnStart = false;
  engine::Ref<engine::Animator> anim;
  float minSpawnDelay = 0.05f;
  float maxSpawnDelay = 0.2f;
  float minSpawnOffset = -1;
  float maxSpawnOffset = 1;
  bool isEmpty = false;
  std::function<void()> onSpawnStarted;

 private:
  engine::Routine Spawn();
  void SpawnOne(const UnitForSpawn& entry, std::size_t index);
};

}  // namespace flockguard
