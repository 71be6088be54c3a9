/*
 * Spawns the template from the Damageable's TakeDamage notification, subscribed while this
 * component is enabled. Awake must find the Damageable before OnEnable can listen.
 */
#include "game/combat/bload_emitor.h"

#include "engine/assets/instantiate.h"
#include "engine/assets/template.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/reflect/type_builder.h"
#include "game/combat/damageable.h"

namespace flockguard {

FG_DEFINE_TYPE(BloadEmitor) {
  type.Field("_bloadTemplate", &BloadEmitor::bloadTemplate);
}

void BloadEmitor::Awake() {
  damagable_ = gameObject().GetComponent<Damageable>();
}

void BloadEmitor::OnEnable() {
  // Tested once per enabling: the handler dereferences the template without a test of its own.
  if (!damagable_ || !bloadTemplate) return;
  listening_ = damagable_->TakeDamage.Add([this](int) {
    engine::Instantiate(*bloadTemplate, transform().position(), engine::kIdentityRotation);
  });
}

void BloadEmitor::OnDisable() {
  listening_.Invoke();
}

}  // namespace flockguard
