/*
 * Hides its own renderer at the start, and when a qualifying unit enters calls SpawnUnits on each
 * listed spawner that still exists, then destroys its own object.
 */
#include "game/units/spawner_trigger.h"

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/renderer.h"
#include "game/units/spawner.h"
#include "game/units/unit.h"

namespace flockguard {

FG_DEFINE_TYPE(SpawnerTrigger) {
  type.Field("triggerSpawners", &SpawnerTrigger::triggerSpawners)
      .Field("isPlayerTrigger", &SpawnerTrigger::isPlayerTrigger);
}

void SpawnerTrigger::Start() {
  if (auto* look = GetComponent<engine::Renderer>()) look->set_enabled(false);
}

void SpawnerTrigger::OnTriggerEnter(engine::Collider& other) {
  // The collider may sit on a part of the unit, so the unit is sought through the parents;
  // whatever belongs to no unit is ignored.
  const Unit* unit = other.GetComponentInParent<Unit>();
  if (unit == nullptr || (isPlayerTrigger && !unit->IsPlayerUnit())) return;
  for (const engine::Ref<Spawner>& spawner : triggerSpawners) {
    if (Spawner* alive = spawner.get()) alive->SpawnUnits();
  }
  engine::Destroy(&gameObject());
}

}  // namespace flockguard
