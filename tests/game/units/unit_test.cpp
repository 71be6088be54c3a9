// Units walking the path, hunting, dying and changing speed, in small levels stepped frame by
// frame.
#include "game/units/unit.h"

#include <optional>

#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/tween/tweens.h"
#include "game/units/path_controller.h"
#include "game/units/session_units.h"
#include "tests/support/game/level_fixture.h"

namespace flockguard::test {
namespace {

using engine::Vector3;

// Plays out a unit's life in small levels: being hit, dying, walking to the end of the path, being
// caught, changing speed and hunting. The tests make a path and then a unit, step the world so
// that the unit starts, and only then act on it and read its state, its animation and the
// session's list of players. Tables cover the causes of death, the speeds and the hunter's reach;
// the remaining tests are single stories. Distances walked are measured on the ground plane, so
// height does not enter into them.
float FlatDistance(const Vector3& a, const Vector3& b) {
  return engine::Distance(Vector3(a.x, 0, a.z), Vector3(b.x, 0, b.z));
}

// An empty `type` makes the test call WhenShot instead of WhenDestroy. `cause` is not looked at
// when `dies` is false, so those rows leave it at its default.
struct HitCase {
  const char* name;
  std::optional<DieType> type;  // nothing: a guard's shot
  bool player;
  bool dies;
  bool burnt;
  DeathCause cause;  // when it dies
};
void PrintTo(const HitCase& entry, std::ostream* out) {
  *out << entry.name;
}

class UnitHit : public LevelTest, public ::testing::WithParamInterface<HitCase> {};
using UnitLife = LevelTest;

TEST_P(UnitHit, OnlyTheRightCausesKill) {
  const HitCase& hit = GetParam();
  path->offsetPath = 0;
  MakePath({{0, 0, 0}, {0, 0, 30}});
  Unit& unit = MakeUnit(hit.player, {0, 0, 0});
  // The Ref tells a dead unit that still lies there from one whose object was removed.
  const engine::Ref<Unit> ref(&unit);
  int deaths = 0;
  unit.onDie.AddListener([&deaths](const engine::Argument&) { ++deaths; });
  // The hit finds the unit started and walking, so standing still afterwards is an effect of the
  // hit.
  StepSeconds(0.5);
  const auto unitMaterial = assets.Load<engine::Material>(hit.player ? "materials/player.json"
                                                                     : "materials/hostile.json");
  ASSERT_EQ(unit.render->sharedMaterial(), unitMaterial) << "the kind's look is given at start";
  const float hitAt = unit.transform().position().z;

  if (hit.type) {
    unit.WhenDestroy(*hit.type);
  } else {
    unit.WhenShot();
  }
  // Half a second is time for the Death state to begin, and for a survivor to walk the 1 m
  // expected below at 2 m/s.
  StepSeconds(0.5);

  ASSERT_TRUE(ref) << "only a destroying trigger removes the object";
  EXPECT_EQ(unit.IsDestroy(), hit.dies);
  // Dying switches the component off, while the object stays in the scene.
  EXPECT_EQ(unit.enabled(), !hit.dies);
  EXPECT_EQ(deaths, hit.dies ? 1 : 0);
  EXPECT_EQ(InState(unit, "Death"), hit.dies);
  EXPECT_EQ(unit.render->sharedMaterial(),
            hit.burnt ? assets.Load<engine::Material>("materials/burnt.json") : unitMaterial);
  const float walked = unit.transform().position().z - hitAt;
  if (hit.dies) {
    EXPECT_EQ(unit.GetDeathCause(), hit.cause);
    EXPECT_TRUE(unit.GetComponent<engine::Rigidbody>()->isKinematic()) << "it lies on the ground";
    // With the collider off the body no longer stops anything, and being kinematic it does not
    // sink through the ground.
    EXPECT_FALSE(unit.GetComponent<engine::Collider>()->enabled());
    EXPECT_NEAR(walked, 0, 1e-3f);
  } else {
    EXPECT_NEAR(walked, 1.0f, 0.05f) << "it keeps walking at its speed";
  }
  const auto& players = units->PlayerUnits();
  const bool listed = std::find(players.begin(), players.end(), ref) != players.end();
  // The session's list holds living player units, so a dead player and a hostile unit are both
  // absent.
  EXPECT_EQ(listed, hit.player && !hit.dies);
}

// Lasers and traps spare players, while another unit's attack kills either kind. A shot keeps the
// cause Shot in both rows, even where the hostile unit ends up burnt as by a blast.
INSTANTIATE_TEST_SUITE_P(
    Causes, UnitHit,
    ::testing::Values(
        HitCase{"LaserSparesPlayer", DieType::LaserOrExplosion, true, false, false, {}},
        HitCase{"LaserBurnsHostile", DieType::LaserOrExplosion, false, true, true,
                DeathCause::Burnt},
        HitCase{"TrapSparesPlayer", DieType::Traps, true, false, false, {}},
        HitCase{"TrapKillsHostile", DieType::Traps, false, true, false, DeathCause::Cut},
        HitCase{"EnemyKillsPlayer", DieType::EnemyUnit, true, true, false, DeathCause::Caught},
        HitCase{"EnemyKillsHostile", DieType::EnemyUnit, false, true, false, DeathCause::Caught},
        // A guard kills a player unit as a hunter does, a hostile one as a blast does.
        HitCase{"ShotKillsPlayer", std::nullopt, true, true, false, DeathCause::Shot},
        HitCase{"ShotBurnsHostile", std::nullopt, false, true, true, DeathCause::Shot}),
    CaseName{});

TEST_F(UnitLife, DestroyRemovesTheObjectAtTheEndOfTheFrameWithItsTweens) {
  // The single point lies diagonally from the unit, so it has to turn on its way there and a tween
  // is running when it is destroyed.
  MakePath({{5, 0, 5}});
  Unit& unit = MakeUnit(true, {0, 0, 0});
  const engine::Ref<Unit> ref(&unit);
  Step();
  // Unless a tween is shown to run here, a count of zero at the end would prove nothing.
  ASSERT_TRUE(engine::Tweens::IsTweening(unit.transform())) << "it turns to its first point";

  unit.WhenDestroy(DieType::Destroy);
  EXPECT_TRUE(ref) << "still there until the frame ends";
  // The unit counts as destroyed from the moment of the hit, a frame before its object goes.
  EXPECT_TRUE(unit.IsDestroy());
  Step();
  EXPECT_FALSE(ref);
  EXPECT_EQ(engine::Tweens::Count(), 0u);
  EXPECT_TRUE(units->PlayerUnits().empty());
}

// A laser held on a body keeps hitting it every frame: the death is seen, heard and counted once.
TEST_F(UnitLife, ADeadUnitHitAgainDiesOnceAndKeepsTheCauseItDiedOf) {
  MakePath({{0, 0, 10}});
  Unit& unit = MakeUnit(false, {0, 0, 0});
  int deaths = 0;
  unit.onDie.AddListener([&deaths](const engine::Argument&) { ++deaths; });
  Step();
  // The first hit settles the cause as Cut. The later ones would make it Burnt or Shot if they
  // were taken into account.
  unit.WhenDestroy(DieType::Traps);
  Step();
  for (int frame = 0; frame < 3; ++frame) {
    unit.WhenDestroy(DieType::LaserOrExplosion);
    unit.WhenShot();
    Step();
  }
  EXPECT_EQ(unit.GetDeathCause(), DeathCause::Cut);
  EXPECT_EQ(deaths, 1);
  int puffs = 0;
  for (const engine::GameObject* object :
       engine::SceneManager::GetActiveScene().GetAllGameObjects())
    puffs += object->name() == "Puff(Clone)";
  EXPECT_EQ(puffs, 1) << "one death effect";
}

TEST_F(UnitLife, UnitDeadInTheAirFallsOn) {
  MakePath({{0, 0, 10}});
  Unit& unit = MakeUnit(false, {0, 3, 0});
  Step();
  unit.WhenDestroy(DieType::EnemyUnit);
  // On the ground a dead unit turns kinematic and loses its collider. In the air both must wait:
  // the solver has to bring the body down, and the collider has to meet the ground.
  EXPECT_FALSE(unit.GetComponent<engine::Rigidbody>()->isKinematic());
  EXPECT_TRUE(unit.GetComponent<engine::Collider>()->enabled());
  StepSeconds(2);
  EXPECT_NEAR(unit.transform().position().y, 0, 0.05f) << "it fell to the ground";
}

TEST_F(UnitLife, DeathEffectAppearsAboveTheUnitFacingTheCameraForTwoSeconds) {
  engine::GameObject& eye = world.CreateGameObject("Camera");
  // The camera is tagged as the main one before the unit dies, since the effect is turned towards
  // it when it appears.
  eye.set_tag("MainCamera");
  eye.transform().set_position({0, 6, -10});
  eye.AddComponent<engine::Camera>();
  MakePath({{0, 0, 0}});
  Unit& unit = MakeUnit(false, {2, 0, 0});
  Step();
  unit.WhenDestroy(DieType::Traps);

  // The effect is found without a step in between, so it is created within the call that kills the
  // unit.
  engine::GameObject* puff = world.Find("Puff(Clone)");
  ASSERT_NE(puff, nullptr);
  const engine::Ref<engine::GameObject> effect(puff);
  const Vector3 at = puff->transform().position();
  EXPECT_NEAR(engine::Distance(at, unit.transform().position() + Vector3(0, 1, 0)), 0, 1e-4f);
  const Vector3 towardCamera = engine::Normalized(eye.transform().position() - at);
  EXPECT_GT(engine::Dot(puff->transform().forward(), towardCamera), 0.999f);
  // The two waits lie on either side of the effect's life: at 1.9 s it is there and at 2.1 s it is
  // gone.
  StepSeconds(1.9);
  EXPECT_TRUE(effect);
  StepSeconds(0.2);
  EXPECT_FALSE(effect);
}

TEST_F(UnitLife, UnitReachingTheLastPointStaysThere) {
  path->offsetPath = 0.5f;
  MakePath({{0, 0, 0}, {0, 0, 4}, {4, 0, 8}});
  Unit& unit = MakeUnit(true, {0, 0, 0});
  // The route is 4 + 5.66 m long, under five seconds at 2 m/s, so the unit has arrived well before
  // this ends.
  StepSeconds(8);
  const Vector3 last(4, 0, 8);
  // The offset reaches 0.5 along x and z separately, so a corner of that square is about 0.71 away
  // from the point.
  EXPECT_LE(FlatDistance(unit.TargetPos(), last), 0.5f * std::sqrt(2.0f) + 1e-4f);
  EXPECT_LE(FlatDistance(unit.transform().position(), unit.TargetPos()), 0.3f);
  const Vector3 target = unit.TargetPos();
  const Vector3 standing = unit.transform().position();
  StepSeconds(3);
  // Exact equality shows that no new offset is drawn once the last point is reached; otherwise the
  // unit would wander around it.
  EXPECT_EQ(unit.TargetPos(), target);
  EXPECT_NEAR(engine::Distance(unit.transform().position(), standing), 0, 1e-3f);
}

TEST_F(UnitLife, CaughtUnitStopsUntilReleased) {
  path->offsetPath = 0;
  MakePath({{0, 0, 0}, {0, 0, 30}});
  Unit& unit = MakeUnit(true, {0, 0, 0});
  StepSeconds(0.5);
  unit.Catch();
  const float caughtAt = unit.transform().position().z;
  StepSeconds(1);
  EXPECT_NEAR(unit.transform().position().z, caughtAt, 1e-4f);
  unit.Uncatch();
  // Released, the unit goes on from where it stood and at full speed, 2 m in the next second.
  StepSeconds(1);
  EXPECT_NEAR(unit.transform().position().z - caughtAt, 2.0f, 0.1f);
}

TEST_F(UnitLife, UnitWithoutPathPointsStandsAndSaysWhy) {
  MakePath({});
  // The unit stands away from the origin, so one that fell back to (0, 0, 0) as its target would
  // be seen to move.
  Unit& unit = MakeUnit(true, {1, 0, 1});
  StepSeconds(1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "found no level path"));
  EXPECT_NEAR(FlatDistance(unit.transform().position(), {1, 0, 1}), 0, 1e-4f);
}

struct SpeedCase {
  const char* name;
  float scaleBeforeStart;
  float scaleAfterStart;  // 0: left alone
  float expectedSpeed;
};
void PrintTo(const SpeedCase& entry, std::ostream* out) {
  *out << entry.name;
}

class UnitSpeed : public LevelTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(UnitSpeed, WalksAtTheSpeedOfItsScale) {
  const SpeedCase& scale = GetParam();
  path->offsetPath = 0;
  MakePath({{0, 0, 0}, {0, 0, 100}});
  Unit& unit = MakeUnit(true, {0, 0, 0});
  // Scaling y alone is enough, as the speed follows that axis.
  unit.transform().set_localScale({1, scale.scaleBeforeStart, 1});
  StepSeconds(0.5);
  if (scale.scaleAfterStart > 0) {
    unit.transform().set_localScale({1, scale.scaleAfterStart, 1});
    // No Scalable takes part here, so the speed is recomputed by hand after the transform changes.
    unit.SetSpeedByScale();
  }
  EXPECT_FLOAT_EQ(unit.speed(), scale.expectedSpeed);

  StepSeconds(0.5);
  const Vector3 from = unit.transform().position();
  StepSeconds(1);
  // Over one second the distance equals the speed, so this checks the real motion and not just the
  // stored value.
  EXPECT_NEAR(FlatDistance(unit.transform().position(), from), scale.expectedSpeed, 0.05f);
}

// The kind's speed replaces the scaled one at start, until the next scale change.
INSTANTIATE_TEST_SUITE_P(Scales, UnitSpeed,
                         ::testing::Values(SpeedCase{"Unscaled", 1, 0, 2},
                                           SpeedCase{"DoubledAfterStart", 1, 2, 4},
                                           SpeedCase{"DoubledBeforeStartOnly", 2, 0, 2}),
                         CaseName{});

struct HuntCase {
  const char* name;
  float hostileX;
  bool kills;
};
void PrintTo(const HuntCase& entry, std::ostream* out) {
  *out << entry.name;
}

class UnitHunt : public LevelTest, public ::testing::WithParamInterface<HuntCase> {};

// The path leads the hostile unit past the player; only its search brings it close enough.
TEST_P(UnitHunt, HostileRunsAtAPlayerWithinReachAndKillsIt) {
  const HuntCase& hunt = GetParam();
  MakePath({{0, 0, -20}});
  Unit& player = MakeUnit(true, {0, 0, 0});
  // The player is held at the origin, so the starting distance is exactly `hostileX`.
  player.Catch();
  Unit& hostile = MakeUnit(false, {hunt.hostileX, 0, 0});
  StepSeconds(4);
  EXPECT_EQ(player.IsDestroy(), hunt.kills);
  EXPECT_EQ(InState(player, "Death"), hunt.kills);
  // The hunter is expected to be in its attack just when it made a kill, so one that passes by
  // must not show it.
  EXPECT_EQ(InState(hostile, "Attack"), hunt.kills);
  if (hunt.kills) {
    EXPECT_LE(FlatDistance(hostile.transform().position(), player.transform().position()), 0.6f);
  }
}

// From x = 6, the way to the point at z = -20 passes the player at about 5.7 m, still out of
// reach, so the second row holds during the walk and not just at its start.
INSTANTIATE_TEST_SUITE_P(Reach, UnitHunt,
                         ::testing::Values(HuntCase{"WithinCheckDistance", 3, true},
                                           HuntCase{"BeyondCheckDistance", 6, false}),
                         CaseName{});

}  // namespace
}  // namespace flockguard::test
