#pragma once

#include "engine/core/behaviour.h"
#include "game/combat/damage_parameter.h"
#include "game/combat/damageable_team.h"

namespace flockguard {

// Reacts to every hit its object's Damageable lets through, before the hit points change.
class DamagablesEffect : public engine::Behaviour {
  FG_REFLECTED(DamagablesEffect, engine::Behaviour)

 public:
  virtual void TakeDamage(int count, DamageableTeam team,
                          const DamageParameters& damageParameters) = 0;

 protected:
  DamagablesEffect() = default;
};

}  // namespace flockguard
