#pragma once

#include "engine/core/ref.h"
#include "game/combat/damageable.h"
#include "game/framework/dispose_container.h"

namespace engine {
class GameObject;
}

namespace flockguard {

// Takes one hit point per hit, then ignores hits for `_duration` seconds of game time with its
// shield shown. A level load drops the shield.
class DamagableWithShield final : public Damageable {
  FG_REFLECTED(DamagableWithShield, Damageable)

 public:
  void OnEnable() override;
  void OnDisable() override;
  void DealDamage(int value, Team team, const DamageParameters& damageParameters = {}) override;
  void ResetData();
  bool IsShielded() const { return shieldTimer_ != 0; }

  engine::Ref<engine::GameObject> shieldVisual;
  float duration = 1;

 protected:
  void OnAwake() override;

 private:
  engine::Routine Shield();
  void ShowShield(bool shown);

  engine::RoutineId shieldTimer_ = 0;
  DisposeContainer levelLoaded_;
};

}  // namespace flockguard
