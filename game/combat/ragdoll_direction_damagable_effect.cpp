/*
 * Stores direction times power from a hit's first push. A newer push replaces the older one, and a
 * hit without a push leaves it unchanged.
 */
#include "game/combat/ragdoll_direction_damagable_effect.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(RagdollDirectionDamagableEffect) {}

void RagdollDirectionDamagableEffect::TakeDamage(int, DamageableTeam,
                                                 const DamageParameters& damageParameters) {
  if (const RepulsionParameter* push = RepulsionParameter::FirstOf(damageParameters))
    ragdollPower_ = push->Direction() * push->Power();
}

}  // namespace flockguard
