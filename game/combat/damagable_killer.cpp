/*
 * Sends one huge neutral hit to each listed damageable when Kill is called.
 */
#include "game/combat/damagable_killer.h"

#include <climits>

#include "engine/reflect/type_builder.h"
#include "game/combat/damageable.h"

namespace flockguard {

FG_DEFINE_TYPE(DamagableKiller) {
  type.Field("_damagablesToKill", &DamagableKiller::damagablesToKill)
      .Method("Kill", &DamagableKiller::Kill);
}

void DamagableKiller::Kill() {
  for (const engine::Ref<Damageable>& damageable : damagablesToKill) {
    // Neutral damage passes the team test, and Damageable subtracts in long long, so INT_MAX
    // cannot overflow.
    if (damageable) damageable->DealDamage(INT_MAX, DamageableTeam::Neitral);
  }
}

}  // namespace flockguard
