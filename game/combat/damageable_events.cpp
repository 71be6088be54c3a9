/*
 * Exposes the three designer hooks to reflection, under names that begin with a capital.
 */
#include "game/combat/damageable_events.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(DamageableEvents) {
  type.Field("OnDead", &DamageableEvents::onDead)
      .Field("OnTakeDamage", &DamageableEvents::onTakeDamage)
      .Field("OnHeal", &DamageableEvents::onHeal);
}

}  // namespace flockguard
