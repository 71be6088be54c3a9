#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "game/combat/damage_parameter.h"
#include "game/combat/damageable_events.h"
#include "game/combat/damageable_team.h"
#include "game/framework/notification.h"

namespace flockguard {

class DamagablesEffect;
class Damageable;

// Damageables of one team, as handed out by the registry: a copy, so that a death (which takes
// the dead one out of the registry) during a walk over it changes nothing of the walk.
using DamageableList = std::vector<engine::Ref<Damageable>>;

// Something that can be hurt: hit points, a team, immortality and one death, with events for
// every change. Every enabled damageable is registered by team, for weapons and enemies to find
// their targets. Hit points stay within 0..max whatever the values given, with no overflow.
class Damageable : public engine::Behaviour {
  FG_REFLECTED(Damageable, engine::Behaviour)

 public:
  using Team = DamageableTeam;
  static constexpr std::string_view EnemyKillsAnalyticsKey = "Enemy Kills";

  ~Damageable() override;

  void Awake() final;
  void OnEnable() override;
  void OnDisable() override;

  int MAXHp() const { return maxHp_; }
  void SetMAXHp(int value);
  int HP() const { return hp_; }
  void SetHP(int value);
  Team CurrentTeam() const { return team_; }
  void SetCurrentTeam(Team team);
  bool IsImmortal() const { return isImmortal_; }
  void SetImmortal(bool value) { isImmortal_ = value; }
  bool IsAlive() const { return isAlive_; }

  // The only way damage enters: ignored while immortal and from the own team (neutral damage
  // hits every team).
  virtual void DealDamage(int value, Team team, const DamageParameters& damageParameters = {});
  // Only from the own team; never revives.
  virtual void Heal(int value, Team team);
  // Alive again at full hit points, without events.
  virtual void ResetHP();
  // Kills even an immortal damageable, which stays immortal.
  void ForceKill();
  // True when it was not immortal.
  bool TryKill();

  // The team's damageables; none when the team never had a member.
  static std::optional<DamageableList> GetAll(Team team);
  // The targets of `team`: the other side, or both for neutral. Throws std::out_of_range naming
  // "team" for a value outside the teams.
  static std::optional<DamageableList> GetAllEnemysOfTeam(Team team);

  engine::Vector3 ragdollDir{0, 0, 0};

  Notification<int> OnHPChange;
  Notification<int> MaxHPChanged;
  Notification<int> TakeDamage;
  Notification<int> OnHeal;
  Notification<> OnDeath;
  Notification<Damageable&> OnDeathDamagable;

  static inline Notification<Damageable&> OnCreate;
  static inline Notification<Damageable&> OnDestroy;
  static inline Notification<Damageable&> OnTakeDamageGlobal;

 protected:
  virtual void OnAwake() {}
  // The hit points for a wide value, clamped into the int range before the setter's rules.
  void SetHPWide(long long value);

 private:
  bool Registered() const { return registered_; }

  Team team_ = Team::Player;
  bool isImmortal_ = false;
  int maxHp_ = 100;
  int hp_ = 0;
  bool isAlive_ = false;
  bool registered_ = false;
  DamageableEvents events_;
  std::vector<engine::Ref<DamagablesEffect>> damagablesEffects_;
};

}  // namespace flockguard
