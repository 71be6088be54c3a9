/*
 * Lets a configured list of units out through a routine. SpawnUnits sets the isEmpty latch and
 * starts Spawn, which waits, triggers the door and calls SpawnOne for each unit owed. SpawnOne
 * places the unit around the spawn point and turns one that is not a player unit towards the first
 * entry of SessionUnits. The routine reads the fields as it reaches them, so edits made during its
 * waits still count.
 */
#include "game/units/spawner.h"

#include "engine/anim/animator.h"
#include "engine/assets/instantiate.h"
#include "engine/assets/template.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"
#include "game/units/session_units.h"
#include "game/units/unit.h"

namespace flockguard {

FG_DEFINE_TYPE(Spawner) {
  type.Field("unitsForSpawn", &Spawner::unitsForSpawn)
      .Field("timeToSpawn", &Spawner::timeToSpawn)
      .Field("spawnPoint", &Spawner::spawnPoint)
      .Field("spawnOnStart", &Spawner::spawnOnStart)
      .Field("anim", &Spawner::anim)
      .Field("minSpawnDelay", &Spawner::minSpawnDelay)
      .Field("maxSpawnDelay", &Spawner::maxSpawnDelay)
      .Field("minSpawnOffset", &Spawner::minSpawnOffset)
      .Field("maxSpawnOffset", &Spawner::maxSpawnOffset)
      .Field("isEmpty", &Spawner::isEmpty)
      .Method("SpawnUnits", &Spawner::SpawnUnits);
}

void Spawner::Start() {
  if (spawnOnStart) SpawnUnits();
}

void Spawner::SpawnUnits() {
  // Content can set isEmpty too, and such a spawner ignores the call without raising
  // onSpawnStarted.
  if (isEmpty) return;
  StartRoutine(Spawn());
  isEmpty = true;
  if (onSpawnStarted) onSpawnStarted();
}

engine::Routine Spawner::Spawn() {
  co_await engine::WaitSeconds{timeToSpawn};
  if (engine::Animator* door = anim.get()) door->SetTrigger("Open");
  // By index: the list may be edited while the routine waits.
  for (std::size_t i = 0; i < unitsForSpawn.size(); ++i) {
    // The size is tested again before unitAmount is read, since the list may have shrunk during
    // the wait below. An amount of zero or less makes nothing and costs no pause.
    for (int made = 0; i < unitsForSpawn.size() && made < unitsForSpawn[i].unitAmount; ++made) {
      co_await engine::WaitSeconds{engine::Random::Current().Range(minSpawnDelay, maxSpawnDelay)};
      if (i < unitsForSpawn.size()) SpawnOne(unitsForSpawn[i], i);
    }
  }
}

void Spawner::SpawnOne(const UnitForSpawn& entry, std::size_t index) {
  engine::Random& random = engine::Random::Current();
  const float offsetX = random.Range(minSpawnOffset, maxSpawnOffset);
  const float offsetZ = random.Range(minSpawnOffset, maxSpawnOffset);
  // Both offsets are drawn before this test, so an entry without a template uses up as many random
  // numbers as a complete one.
  if (!entry.unit) {
    engine::Log::Error("Spawner '{}': unitsForSpawn[{}] has no Unit template; nothing is made",
                       name(), index);
    return;
  }
  const engine::Transform& origin = spawnPoint ? *spawnPoint : transform();
  const engine::Vector3 at = origin.position() + engine::Vector3(offsetX, 0, offsetZ);
  engine::GameObject* made = engine::Instantiate(*entry.unit, at, engine::kIdentityRotation);
  if (made == nullptr) return;  // the instantiation logged why

  const Unit* unit = made->GetComponent<Unit>();
  if (unit == nullptr || unit->IsPlayerUnit()) return;
  // A hostile unit comes out facing the player's flock.
  const SessionUnits* units = SessionUnits::Instance();
  // The front entry can be a reference whose unit is gone, which gives null here; the new unit
  // then keeps the identity rotation.
  const Unit* firstPlayer = units != nullptr && !units->PlayerUnits().empty()
                                ? units->PlayerUnits().front().get()
                                : nullptr;
  if (firstPlayer != nullptr) made->transform().LookAt(firstPlayer->transform());
}

}  // namespace flockguard
