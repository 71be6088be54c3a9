/*
 * Keeps hit points, team and life state, and lists enabled objects by team in one static registry.
 * A hit passes DealDamage's immunity tests, then the effects, then SetHP, which clamps and sends
 * the change events; back in DealDamage, zero hit points become a death. The registry entry must
 * stay under the current team_, since removal looks there.
 */
#include "game/combat/damageable.h"

#include <algorithm>
#include <climits>
#include <map>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/reflect/type_builder.h"
#include "game/analytics/variable_tracker.h"
#include "game/audio/sound_player.h"
#include "game/combat/damagables_effect.h"

namespace flockguard {
namespace damageable {
namespace {

// The enabled damageables by team, in order of enabling. A team's list, once made, stays.
std::map<DamageableTeam, std::vector<Damageable*>>& Registry() {
  static std::map<DamageableTeam, std::vector<Damageable*>> registry;
  return registry;
}

int ToInt(long long value) {
  // A value of 2147483658 becomes INT_MAX instead of wrapping to a negative number.
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

void Append(DamageableList& list, const std::vector<Damageable*>& members) {
  for (Damageable* member : members)
    list.emplace_back(member);
}

}  // namespace
}  // namespace damageable

FG_DEFINE_TYPE(Damageable) {
  type.Field("_team", &Damageable::team_)
      .Field("_isImmortal", &Damageable::isImmortal_)
      .Field("_maxHp", &Damageable::maxHp_)
      .Field("_events", &Damageable::events_)
      .Method("ForceKill", &Damageable::ForceKill)
      .Method("ResetHP", &Damageable::ResetHP);
}

// A world torn down without deactivating its objects must not leave them in the registry.
Damageable::~Damageable() {
  if (registered_) std::erase(damageable::Registry()[team_], this);
}

void Damageable::Awake() {
  for (DamagablesEffect* effect : gameObject().GetComponents<DamagablesEffect>())
    damagablesEffects_.emplace_back(effect);
  // Comes before OnAwake so that the subclass hook finds the hit points already set.
  ResetHP();
  OnAwake();
}

void Damageable::OnEnable() {
  damageable::Registry()[team_].push_back(this);
  registered_ = true;
  // Sent after registration, so a listener that calls GetAll finds the new member.
  OnCreate.Invoke(*this);
  VariableTracker::BindKey(EnemyKillsAnalyticsKey);
}

void Damageable::OnDisable() {
  std::erase(damageable::Registry()[team_], this);
  registered_ = false;
  OnDestroy.Invoke(*this);
}

void Damageable::SetMAXHp(int value) {
  const int old = maxHp_;
  maxHp_ = value;
  // Listeners get the difference, not the new maximum: 100 to 150 sends 50. Current hit points
  // stay as they are.
  MaxHPChanged.Invoke(damageable::ToInt(static_cast<long long>(value) - old));
}

void Damageable::SetHP(int value) {
  if (value == hp_) return;
  // With a maximum of 100, 130 is kept as 100 and -20 as 0; an immortal object goes to the maximum
  // whatever the value.
  int kept = value > maxHp_ || isImmortal_ ? maxHp_ : value;
  kept = std::max(kept, 0);
  const int old = hp_;
  if (kept < old) {
    // Sends the loss after clamping: from 30 to -20 it is 30, not 50. HP() still returns the old
    // value for these listeners.
    TakeDamage.Invoke(old - kept);
    OnTakeDamageGlobal.Invoke(*this);
    events_.onTakeDamage.Invoke();
  }
  hp_ = kept;
  OnHPChange.Invoke(kept);
  OnTakeDamageGlobal.Invoke(*this);
}

void Damageable::SetHPWide(long long value) {
  SetHP(damageable::ToInt(value));
}

void Damageable::SetCurrentTeam(Team team) {
  if (team == team_) return;
  if (Registered()) {
    // Must run before team_ changes, because the old list is found through it.
    std::erase(damageable::Registry()[team_], this);
    damageable::Registry()[team].push_back(this);
  }
  team_ = team;
}

void Damageable::DealDamage(int value, Team team, const DamageParameters& damageParameters) {
  // Neutral is exempt from the own-team test, so a neutral hit reaches even a neutral object. A
  // refused hit never gets to the effects.
  if (isImmortal_ || (team != Team::Neitral && team == team_)) return;
  if (team_ == Team::Enemy) SoundPlayer::PlaySoundFx("EnemyHit");
  for (const engine::Ref<DamagablesEffect>& effect : damagablesEffects_) {
    if (effect) effect->TakeDamage(value, team, damageParameters);
  }
  SetHPWide(static_cast<long long>(hp_) - value);
  // The isAlive_ test keeps further hits at zero from reporting the death again.
  if (hp_ != 0 || !isAlive_) return;
  // Dead before the death is told, so a listener that hits again cannot kill twice.
  isAlive_ = false;
  if (team_ == Team::Enemy) {
    SoundPlayer::PlaySoundFx("EnemyDie");
    VariableTracker::AddValue(EnemyKillsAnalyticsKey, 1);
  }
  OnDeath.Invoke();
  events_.onDead.Invoke();
  OnDeathDamagable.Invoke(*this);
}

void Damageable::Heal(int value, Team team) {
  if (team != team_) return;
  // Carries the amount asked for: healing 20 at 95 of 100 sends 20 but ends at 100.
  OnHeal.Invoke(value);
  events_.onHeal.Invoke();
  SetHPWide(static_cast<long long>(hp_) + value);
}

void Damageable::ResetHP() {
  isAlive_ = true;
  hp_ = maxHp_;
}

void Damageable::ForceKill() {
  const bool wasImmortal = isImmortal_;
  // Lifted for the blow because DealDamage returns at once for an immortal object.
  isImmortal_ = false;
  TryKill();
  isImmortal_ = wasImmortal;
}

bool Damageable::TryKill() {
  // Read before the hit, whose listeners may change the flag.
  const bool killable = !isImmortal_;
  DealDamage(hp_, Team::Neitral);
  return killable;
}

std::optional<DamageableList> Damageable::GetAll(Team team) {
  const auto& registry = damageable::Registry();
  // A lookup with find adds no entry, so a team without members so far gives nullopt, while one
  // whose members have all left gives an empty list.
  const auto found = registry.find(team);
  if (found == registry.end()) return std::nullopt;
  DamageableList list;
  damageable::Append(list, found->second);
  return list;
}

std::optional<DamageableList> Damageable::GetAllEnemysOfTeam(Team team) {
  switch (team) {
    case Team::Player:
      return GetAll(Team::Enemy);
    case Team::Enemy:
      return GetAll(Team::Player);
    case Team::Neitral: {
      // For neutral the result is always a list, possibly empty, with players ahead of enemies.
      DamageableList all;
      for (Team side : {Team::Player, Team::Enemy}) {
        if (auto members = GetAll(side)) all.insert(all.end(), members->begin(), members->end());
      }
      return all;
    }
  }
  throw std::out_of_range("team");
}

}  // namespace flockguard
