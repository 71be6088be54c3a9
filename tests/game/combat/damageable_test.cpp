// Hit points, teams, death and the registry of damageables, with the shield, the killer, the
// knock-back and the contact damage.
#include "game/combat/damageable.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "game/analytics/variable_tracker.h"
#include "game/combat/damagable_killer.h"
#include "game/combat/damagable_with_shield.h"
#include "game/combat/damage_collider.h"
#include "game/combat/repulsion_damagable_effect.h"
#include "game/levels/level_manager.h"
#include "tests/support/game/level_fixture.h"
#include "tests/support/game/loop_fixture.h"

namespace flockguard::test::damageable_test {
namespace {

using Team = DamageableTeam;

// Tests describe their objects as scene text, load it with Arena and then look the objects up by
// name. Entry and Arena fit together through their commas: an entry ends with one, and Arena adds
// a last object without one to close the list.
class DamageableTest : public LoopTest {
 protected:
  // An object entry with a Damageable of that team and hit points, and more components.
  static std::string Entry(const std::string& name, const char* team, int hp,
                           const std::string& fields = {}, const std::string& more = {},
                           const char* type = "Damageable") {
    // Doubled braces are literal ones. {3} follows the number of hit points directly, so extra
    // fields must begin with a comma; {5} stands before the damageable, so extra components must
    // end with one. The name also forms the component's id: "Weak" gives "Weak.hp", which other
    // objects can use in a "$ref".
    return fmt::format(
        R"({{"id": "{0}", "name": "{0}", "components": [{5}{{"type": "{4}", "id": "{0}.hp",
            "fields": {{"_team": "{1}", "_maxHp": {2}{3}}}}}]}},)",
        name, team, hp, fields, type, more);
  }

  // The name must belong to an object in the loaded scene that has a damageable, because both
  // lookups are dereferenced directly. A derived type such as the shielded one is found as well.
  Damageable& Get(const std::string& name) { return *world.Find(name)->GetComponent<Damageable>(); }

  void Arena(const std::string& objects) { Scene(objects + R"({"name": "End"})"); }
};

// The victim's team is the text written into the scene, while the source is the enum value passed
// with the hit.
struct TeamCase {
  const char* name;
  const char* victim;
  Team source;
  bool immortal;
  int hpAfter;
};

class TeamRules : public DamageableTest, public ::testing::WithParamInterface<TeamCase> {};

TEST_P(TeamRules, NoFriendlyFireAndNeutralHitsEveryone) {
  Arena(Entry("Victim", GetParam().victim, 100,
              GetParam().immortal ? R"(, "_isImmortal": true)" : ""));
  // A hit of 10 counts when the teams differ or the source is neutral: Player by Player stays at
  // 100, while neutral by neutral drops to 90. Immortality overrides both.
  Get("Victim").DealDamage(10, GetParam().source);
  EXPECT_EQ(Get("Victim").HP(), GetParam().hpAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Teams, TeamRules,
    ::testing::Values(TeamCase{"PlayerByPlayer", "Player", Team::Player, false, 100},
                      TeamCase{"PlayerByNeutral", "Player", Team::Neitral, false, 90},
                      TeamCase{"PlayerByEnemy", "Player", Team::Enemy, false, 90},
                      TeamCase{"EnemyByEnemy", "Enemy", Team::Enemy, false, 100},
                      TeamCase{"NeutralByNeutral", "Neitral", Team::Neitral, false, 90},
                      TeamCase{"ImmortalByNeutral", "Player", Team::Neitral, true, 100}),
    CaseName());

struct HpCase {
  const char* name;
  bool immortal;
  int set;
  int kept;
};

class HitPoints : public DamageableTest, public ::testing::WithParamInterface<HpCase> {};

TEST_P(HitPoints, StayWithinZeroAndTheMaximum) {
  Arena(Entry("Victim", "Player", 100, GetParam().immortal ? R"(, "_isImmortal": true)" : ""));
  // Starting from 50 shows that the 100 kept for a set of 150 comes from the upper limit and not
  // from an untouched value. The immortal victim ignores this first set too and stays at 100.
  Get("Victim").SetHP(50);
  Get("Victim").SetHP(GetParam().set);
  EXPECT_EQ(Get("Victim").HP(), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(Values, HitPoints,
                         ::testing::Values(HpCase{"AboveTheMaximum", false, 150, 100},
                                           HpCase{"BelowZero", false, -20, 0},
                                           HpCase{"Immortal", true, 30, 100},
                                           HpCase{"Largest", false, INT_MAX, 100},
                                           HpCase{"Smallest", false, INT_MIN, 0}),
                         CaseName());

// The extremes of int are used because plain int arithmetic on the hit points would overflow: 40 +
// INT_MAX does not fit, and neither does 40 - INT_MIN.
struct WideCase {
  const char* name;
  int damage;  // negative: a heal of that size from the own team
  int hpAfter;
  bool alive;
};

class WideValues : public DamageableTest, public ::testing::WithParamInterface<WideCase> {};

TEST_P(WideValues, NeverOverflow) {
  Arena(Entry("Victim", "Enemy", 100));
  Damageable& victim = Get("Victim");
  // A start of 40 differs from both expected ends, 0 and 100, so either result proves a change.
  victim.SetHP(40);
  // INT_MIN has no positive counterpart in int, so it cannot be negated into a heal. It goes in as
  // negative damage, which is expected to fill the hit points up to the maximum of 100.
  if (GetParam().damage >= 0 || GetParam().damage == INT_MIN) {
    victim.DealDamage(GetParam().damage, Team::Player);
  } else {
    victim.Heal(-GetParam().damage, Team::Enemy);
  }
  EXPECT_EQ(victim.HP(), GetParam().hpAfter);
  EXPECT_EQ(victim.IsAlive(), GetParam().alive);
}

INSTANTIATE_TEST_SUITE_P(Values, WideValues,
                         ::testing::Values(WideCase{"LargestDamage", INT_MAX, 0, false},
                                           WideCase{"SmallestDamage", INT_MIN, 100, true},
                                           WideCase{"LargestHeal", -INT_MAX, 100, true}),
                         CaseName());

TEST_F(DamageableTest, AKilledEnemyDiesOnceWithItsEventsInOrder) {
  Arena(R"({"id": "marker", "name": "Marker"},)" +
        Entry("Enemy", "Enemy", 30,
              R"(, "_events": {"OnDead": [{"target": {"$ref": "marker"}, "method": "SetActive",
                                            "argument": false}]})"));
  // The marker goes inactive by the designer hook: OnDeath sees it before, the last event after.
  std::vector<std::string> order;
  // The marker records when the scene's own hook ran: its state, read inside a listener, tells
  // whether the hook came before or after that listener.
  engine::GameObject& marker = *world.Find("Marker");
  Damageable& enemy = Get("Enemy");
  DisposeContainer death = enemy.OnDeath.Add(
      [&] { order.push_back(marker.activeSelf() ? "OnDeath" : "OnDeath after OnDead"); });
  DisposeContainer last = enemy.OnDeathDamagable.Add([&](Damageable&) {
    order.push_back(marker.activeSelf() ? "OnDeathDamagable before OnDead" : "OnDeathDamagable");
  });
  // The hit points go from 30 to 10 and then to 0. The third hit falls on a dead enemy and must
  // add neither an event nor a kill.
  enemy.DealDamage(20, Team::Player);
  enemy.DealDamage(20, Team::Player);
  enemy.DealDamage(20, Team::Player);
  EXPECT_EQ(order, (std::vector<std::string>{"OnDeath", "OnDeathDamagable"}));
  EXPECT_FALSE(enemy.IsAlive());
  // One kill is counted although two hits arrived with at least as much damage as there were hit
  // points left.
  EXPECT_EQ(VariableTracker::TryGetData(Damageable::EnemyKillsAnalyticsKey)->currentIntValue, 1);
  // Being dead is kept apart from the hit points: they rise from 0 to 10, yet the enemy stays
  // dead.
  enemy.Heal(10, Team::Enemy);
  EXPECT_EQ(enemy.HP(), 10);
  EXPECT_FALSE(enemy.IsAlive()) << "healing does not revive";
  // The listeners hold references to the locals above, and the tokens are invoked while those
  // still exist.
  death.Invoke();
  last.Invoke();
}

TEST_F(DamageableTest, ForceKillKillsTheImmortalAndLeavesItImmortal) {
  Arena(Entry("Victim", "Player", 100, R"(, "_isImmortal": true)"));
  // The ordinary kill respects immortality and reports the refusal by returning false; the forced
  // one below gets past it without clearing the flag.
  EXPECT_FALSE(Get("Victim").TryKill());
  EXPECT_TRUE(Get("Victim").IsAlive());
  Get("Victim").ForceKill();
  EXPECT_FALSE(Get("Victim").IsAlive());
  EXPECT_TRUE(Get("Victim").IsImmortal());
}

TEST_F(DamageableTest, TheKillerKillsAllButTheImmortal) {
  // The killer refers to the damageable components by their ids, "Weak.hp" and "Immortal.hp", and
  // not to the objects that carry them.
  Arena(Entry("Weak", "Enemy", 5) + Entry("Immortal", "Enemy", 5, R"(, "_isImmortal": true)") +
        R"({"name": "Killer", "components": [{"type": "DamagableKiller",
            "fields": {"_damagablesToKill": [{"$ref": "Weak.hp"}, {"$ref": "Immortal.hp"}]}}]},)");
  world.Find("Killer")->GetComponent<DamagableKiller>()->Kill();
  EXPECT_EQ(Get("Weak").HP(), 0);
  EXPECT_FALSE(Get("Weak").IsAlive());
  EXPECT_EQ(Get("Immortal").HP(), 5);
  EXPECT_TRUE(Get("Immortal").IsAlive());
}

TEST_F(DamageableTest, TheRegistryFindsTargetsByTeam) {
  Arena(Entry("P1", "Player", 10) + Entry("E1", "Enemy", 10) + Entry("P2", "Player", 10) +
        Entry("E2", "Enemy", 10) + Entry("E3", "Enemy", 10));
  // The list arrives as an optional and is dereferenced directly, so the helper is for teams that
  // yield a list. It keeps the registry's order, which the comparisons rely on.
  const auto names = [](const std::optional<DamageableList>& list) {
    std::vector<std::string> found;
    for (const engine::Ref<Damageable>& member : *list)
      found.push_back(member->gameObject().name());
    return found;
  };
  // A neutral source has both teams as enemies. The players come first as a group and then the
  // enemies, although the scene interleaves them.
  EXPECT_EQ(names(Damageable::GetAllEnemysOfTeam(Team::Neitral)),
            (std::vector<std::string>{"P1", "P2", "E1", "E2", "E3"}));
  EXPECT_EQ(names(Damageable::GetAllEnemysOfTeam(Team::Player)),
            (std::vector<std::string>{"E1", "E2", "E3"}));
  // The value 7 is outside the declared teams and must throw rather than return an empty list.
  EXPECT_THROW(Damageable::GetAllEnemysOfTeam(static_cast<Team>(7)), std::out_of_range);

  // Changing the team moves the member to the end of its new team's list, which is why E1 comes
  // after P2.
  Get("E1").SetCurrentTeam(Team::Player);
  EXPECT_EQ(names(Damageable::GetAll(Team::Player)), (std::vector<std::string>{"P1", "P2", "E1"}));
  // Deactivating an object takes its damageable out of the registry, and the others keep their
  // order.
  world.Find("P2")->SetActive(false);
  EXPECT_EQ(names(Damageable::GetAll(Team::Player)), (std::vector<std::string>{"P1", "E1"}));
}

TEST_F(DamageableTest, DeathsDuringAWalkOverTheRegistryLeaveTheWalkWhole) {
  Arena(Entry("E1", "Enemy", 10) + Entry("E2", "Enemy", 10) + Entry("E3", "Enemy", 10));
  std::vector<DisposeContainer> listening;
  std::vector<Damageable*> enemies;
  for (const char* name : {"E1", "E2", "E3"}) {
    engine::GameObject* object = world.Find(name);
    enemies.push_back(&Get(name));
    // Deactivating the object on death changes the registry in the middle of the walk below, which
    // is the situation under test.
    listening.push_back(Get(name).OnDeath.Add([object] { object->SetActive(false); }));
  }
  int hits = 0;
  // The walk goes over a separate list object. The kills empty the registered list while this one
  // keeps its three members, so the loop reaches E2 and E3 after E1 is gone.
  const DamageableList walked = *Damageable::GetAll(Team::Enemy);
  for (const engine::Ref<Damageable>& enemy : walked) {
    enemy->DealDamage(10, Team::Player);
    ++hits;
  }
  EXPECT_EQ(hits, 3);
  // The pointers collected earlier are still usable, since the objects were deactivated and not
  // destroyed.
  for (const Damageable* enemy : enemies)
    EXPECT_FALSE(enemy->IsAlive()) << enemy->gameObject().name();
  EXPECT_TRUE(Damageable::GetAll(Team::Enemy)->empty());
  for (DisposeContainer& token : listening)
    token.Invoke();
}

TEST_F(DamageableTest, AShieldTakesOnePointAndIgnoresHitsForItsDuration) {
  Arena(R"({"id": "visual", "name": "Shield"},)" +
        Entry("Shielded", "Player", 3, R"(, "_duration": 0.5, "_shieldVisual": {"$ref": "visual"})",
              {}, "DamagableWithShield"));
  // The cast is valid because the entry was written with the type "DamagableWithShield".
  auto& shielded = static_cast<DamagableWithShield&>(Get("Shielded"));
  engine::GameObject& visual = *shielded.shieldVisual;
  EXPECT_FALSE(visual.activeSelf());
  shielded.DealDamage(10, Team::Enemy);
  EXPECT_EQ(shielded.HP(), 2) << "one point whatever the damage";
  EXPECT_TRUE(visual.activeSelf());
  shielded.DealDamage(10, Team::Enemy);
  // At 60 frames a second this is about 0.33 s, still inside the 0.5 s of the shield.
  Step(20);
  shielded.DealDamage(10, Team::Enemy);
  EXPECT_EQ(shielded.HP(), 2) << "ignored while shielded";
  // That makes 35 frames, about 0.58 s since the first hit. The shield is gone, so the ignored
  // hits did not extend it; a restart at frame 20 would have kept it up until about frame 50.
  Step(15);
  EXPECT_FALSE(visual.activeSelf());
  shielded.DealDamage(10, Team::Enemy);
  EXPECT_EQ(shielded.HP(), 1);
  // The hit before this took the points from 2 to 1 and raised a new shield, so the level load has
  // one to drop. Without that drop the next hit would be ignored and the points would stay at 1.
  LevelManager::LevelLoaded.Invoke();
  EXPECT_FALSE(shielded.IsShielded()) << "a level load drops the shield";
  EXPECT_FALSE(visual.activeSelf());
  shielded.DealDamage(10, Team::Enemy);
  EXPECT_EQ(shielded.HP(), 0);
  EXPECT_FALSE(shielded.IsShielded()) << "no shield for the dead";
}

TEST_F(DamageableTest, APushDrivesTheLevelVelocityAndFades) {
  // The velocity expected below, 2.94, equals 3 x (1 - 0.02) and so depends on this step length.
  // The assertion ends the test early if the step is different.
  ASSERT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
  // Gravity is switched off so that nothing but the push can give the body a vertical velocity.
  Arena(Entry("Pushed", "Player", 10, {},
              R"({"type": "Rigidbody", "fields": {"useGravity": false}},
                 {"type": "RepulsionDamagableEffect"},)"));
  Step();  // under one physics step: the effect is started, nothing moved yet
  Get("Pushed").DealDamage(1, Team::Enemy,
                           {std::make_shared<RepulsionParameter>(engine::Vector3{3, 4, 0}, 1)});
  auto& push = *world.Find("Pushed")->GetComponent<RepulsionDamagableEffect>();
  EXPECT_FLOAT_EQ(push.CurrentPunchForce().x, 3);
  EXPECT_FLOAT_EQ(push.CurrentPunchForce().y, 0) << "the vertical part is dropped";
  // This advances the world by the length of one physics step, enough for the push to reach the
  // body once.
  world.Step(0.02);
  const engine::Vector3 velocity =
      world.Find("Pushed")->GetComponent<engine::Rigidbody>()->velocity();
  EXPECT_NEAR(velocity.x, 2.94f, 1e-4f);
  EXPECT_EQ(velocity.y, 0);
}

TEST_F(DamageableTest, ADamageableOnTheColliderIsPushedAlongItsForward) {
  // Neither object is given a position, so they stand in the same place and there is no direction
  // from the collider to the victim.
  Arena(Entry("Victim", "Player", 10, {}, R"({"type": "RepulsionDamagableEffect"},)") +
        R"({"name": "Spikes", "components": [{"type": "DamageCollider",
            "fields": {"_force": 2}}]},)");
  engine::GameObject& victim = *world.Find("Victim");
  world.Find("Spikes")->GetComponent<DamageCollider>()->Hit(victim);
  const engine::Vector3 push = victim.GetComponent<RepulsionDamagableEffect>()->CurrentPunchForce();
  // Normalising a zero-length direction by division would give NaN, which would then spread into
  // the body's velocity.
  EXPECT_FALSE(std::isnan(push.x) || std::isnan(push.z));
  EXPECT_FLOAT_EQ(push.z, 2) << "forward, the collider's +z, times the force";
  // The collider's entry sets a force but no damage, so the one point lost comes from the default.
  EXPECT_EQ(Get("Victim").HP(), 9);
}

}  // namespace
}  // namespace flockguard::test::damageable_test
