/*
 * Uses the routine id shieldTimer_ as the shield's state: nonzero means hits are dropped.
 * DealDamage starts the routine, which clears the id when its wait ends; ResetData and OnDisable
 * clear it early.
 */
#include "game/combat/damagable_with_shield.h"

#include "engine/core/game_object.h"
#include "engine/reflect/type_builder.h"
#include "game/levels/level_manager.h"

namespace flockguard {

FG_DEFINE_TYPE(DamagableWithShield) {
  type.Field("_shieldVisual", &DamagableWithShield::shieldVisual)
      .Field("_duration", &DamagableWithShield::duration);
}

void DamagableWithShield::OnAwake() {
  ShowShield(false);
}

void DamagableWithShield::OnEnable() {
  Damageable::OnEnable();
  levelLoaded_ = LevelManager::LevelLoaded.Add([this] { ResetData(); });
}

void DamagableWithShield::OnDisable() {
  Damageable::OnDisable();
  levelLoaded_.Invoke();
  // Deactivation ends the routine: forget it, or the next hit would still find a shield.
  shieldTimer_ = 0;
  // The routine was cut off before its own hiding step, so the visual is hidden here.
  ShowShield(false);
}

void DamagableWithShield::ResetData() {
  ShowShield(false);
  // The id is needed to stop the routine, so it is zeroed only afterwards.
  if (shieldTimer_ != 0) StopRoutine(shieldTimer_);
  shieldTimer_ = 0;
}

void DamagableWithShield::DealDamage(int, Team team, const DamageParameters& damageParameters) {
  if (shieldTimer_ != 0) return;
  // The hit's value is replaced by 1: a hit of 50 on 3 hit points leaves 2.
  Damageable::DealDamage(1, team, damageParameters);
  // A hit that kills raises no shield.
  if (IsAlive()) shieldTimer_ = StartRoutine(Shield());
}

engine::Routine DamagableWithShield::Shield() {
  ShowShield(true);
  co_await engine::WaitSeconds(duration);
  ShowShield(false);
  shieldTimer_ = 0;
}

void DamagableWithShield::ShowShield(bool shown) {
  if (shieldVisual) shieldVisual->SetActive(shown);
}

}  // namespace flockguard
