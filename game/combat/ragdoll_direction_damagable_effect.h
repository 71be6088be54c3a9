#pragma once

#include "engine/math/types.h"
#include "game/combat/damagables_effect.h"

namespace flockguard {

// Keeps the last hit's push for the death ragdoll.
class RagdollDirectionDamagableEffect final : public DamagablesEffect {
  FG_REFLECTED(RagdollDirectionDamagableEffect, DamagablesEffect)

 public:
  void TakeDamage(int count, DamageableTeam team,
                  const DamageParameters& damageParameters) override;
  const engine::Vector3& RagdollPower() const { return ragdollPower_; }

 private:
  engine::Vector3 ragdollPower_{0, 0, 0};
};

}  // namespace flockguard
