/*
 * Makes the collider on its object a trigger volume at Start, then raises one of two callback
 * lists when another collider enters, chosen by the layer of that collider's object. Layers in
 * neither mask are ignored.
 */
#include "game/units/unit_triggers.h"

#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(UnitTriggers) {
  type.Field("enemyLayers", &UnitTriggers::enemyLayers)
      .Field("friendLayers", &UnitTriggers::friendLayers)
      .Field("onFriendUnitTrigger", &UnitTriggers::onFriendUnitTrigger)
      .Field("onEnemyUnitTrigger", &UnitTriggers::onEnemyUnitTrigger);
}

void UnitTriggers::Start() {
  col_ = GetComponent<engine::Collider>();
  if (engine::Collider* volume = col_.get()) {
    volume->set_isTrigger(true);
  } else {
    engine::Log::Error("UnitTriggers '{}' has no Collider on its object; it never fires", name());
  }
}

void UnitTriggers::OnTriggerEnter(engine::Collider& other) {
  const int layer = other.gameObject().layer();
  // The enemy mask is asked first, so a layer set in both masks raises only the enemy callbacks.
  if (enemyLayers.Contains(layer)) {
    onEnemyUnitTrigger.Invoke();
  } else if (friendLayers.Contains(layer)) {
    onFriendUnitTrigger.Invoke();
  }
}

}  // namespace flockguard
