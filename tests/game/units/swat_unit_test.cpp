// Armed guards: they aim for a while and shoot, or shoot at once when fast, never faster than
// their pause allows; shrunk to the minimum they drop their weapon for good.
#include <cmath>
#include <string>

#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/line_renderer.h"
#include "game/units/path_controller.h"
#include "game/units/scalable.h"
#include "game/units/swat_unit.h"
#include "game/units/unit.h"
#include "tests/support/game/level_fixture.h"

namespace flockguard::test {
namespace {

using engine::Vector3;

constexpr float kPause = 0.5f;
constexpr int kPauseFrames = 30;  // kPause at 60 frames a second

class SwatUnitTest : public LevelTest {
 protected:
  SwatUnitTest() {
    path->offsetPath = 0;
    MakePath({{0, 0, 20}});
    engine::World::Batch batch(world);
    engine::GameObject& object = world.CreateGameObject("Guard");
    engine::GameObject& muzzle = world.CreateGameObject("Muzzle", &object.transform());
    // Shoulder high: aimed at a unit's feet, the ray passes down through its body.
    muzzle.transform().set_localPosition({0, 1.5f, 0.3f});
    engine::GameObject& line = world.CreateGameObject("Fire Line", &object.transform());
    fireLine = &line.AddComponent<engine::LineRenderer>();
    fireLine->SetPositions({{0, 0.3f, 0}, {0, 0.3f, 1}});
    engine::GameObject& weapon = Box("Weapon", {0.3f, 0.5f, 0.2f}, {0.1f, 0.1f, 0.4f}, true);
    weapon.transform().SetParent(&object.transform());
    weaponBody = &weapon.AddComponent<engine::Rigidbody>();
    growth = &object.AddComponent<Scalable>();
    guard = &object.AddComponent<SwatUnit>();
    guard->scalable = growth;
    guard->timeBetweenAttacks = kPause;
    guard->enemyLayers.value = MaskOf("Player") | MaskOf("Enemy");
    guard->firePoint = &muzzle.transform();
    guard->fireLine = fireLine;
    guard->weaponRb = weaponBody;
  }

  // A unit held still where it stands, so only the guard decides its fate.
  Unit& Target(bool player, const Vector3& place) {
    Unit& unit = MakeUnit(player, place);
    unit.Catch();
    return unit;
  }

  bool LineShown() const { return fireLine->gameObject().activeSelf(); }

  // Frames stepped until `unit` dies, or -1 after `limit`.
  int FramesUntilDead(const Unit& unit, int limit) {
    for (int frame = 1; frame <= limit; ++frame) {
      Step();
      if (unit.IsDestroy()) return frame;
    }
    return -1;
  }

  engine::LineRenderer* fireLine = nullptr;
  engine::Rigidbody* weaponBody = nullptr;
  Scalable* growth = nullptr;
  SwatUnit* guard = nullptr;
};

struct ShotCase {
  std::string name;
  bool fastAttack;
  int firstShotFrom;  // the frames the first shot may come in
  int firstShotTo;
};

class SwatShotTest : public SwatUnitTest, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(SwatShotTest, FirstShotComesAfterAimingUnlessFastAndTheNextOnlyAfterThePause) {
  const ShotCase& shot = GetParam();
  guard->fastAttack = shot.fastAttack;
  Step();
  EXPECT_FALSE(LineShown()) << "hidden at start";
  EXPECT_TRUE(weaponBody->isKinematic()) << "held while the guard is armed";

  Unit& first = Target(true, {0, 0, 4});
  Unit& second = Target(true, {1, 0, 4.5f});
  const int firstFrame = FramesUntilDead(first, 2 * kPauseFrames);
  EXPECT_GE(firstFrame, shot.firstShotFrom);
  EXPECT_LE(firstFrame, shot.firstShotTo);
  EXPECT_FALSE(second.IsDestroy()) << "one target a shot";
  EXPECT_EQ(guard->target.get(), nullptr) << "a shot clears the target";

  const int pauseFrames = FramesUntilDead(second, 3 * kPauseFrames);
  EXPECT_GE(pauseFrames, kPauseFrames - 1) << "never faster than one shot per pause";
  EXPECT_LE(pauseFrames, kPauseFrames + 2);

  Step();
  EXPECT_FALSE(LineShown()) << "nobody left to aim at";
}

INSTANTIATE_TEST_SUITE_P(Guards, SwatShotTest,
                         ::testing::Values(ShotCase{"Aiming", false, kPauseFrames - 1,
                                                    kPauseFrames + 2},
                                           ShotCase{"Fast", true, 1, 3}),
                         CaseName{});

TEST_F(SwatUnitTest, AimingGuardShowsItsLineAndTurnsSlowlyTowardsItsTarget) {
  guard->guidanceSpeed = 0.6f;
  guard->timeBetweenAttacks = 5;  // no shot while it turns
  Step();
  Target(false, {4, 0, 0});  // a quarter turn away
  Step(30);
  EXPECT_TRUE(LineShown());
  const Vector3 forward = guard->transform().forward();
  EXPECT_NEAR(std::atan2(forward.x, forward.z), 0.3f, 0.025f) << "0.6 radians a second for 0.5 s";
}

TEST_F(SwatUnitTest, ShotKillsHostileUnitsAsByABlast) {
  guard->fastAttack = true;
  Step();
  Unit& hostile = Target(false, {0, 0, 3});
  ASSERT_GT(FramesUntilDead(hostile, 5), 0);
  EXPECT_EQ(hostile.render->sharedMaterial(), hostile.burntMaterial);
}

TEST_F(SwatUnitTest, ShrunkToTheMinimumItDropsItsWeaponAndStaysDisarmed) {
  guard->fastAttack = true;
  Step();
  growth->ChangeScale(-0.6f);  // snaps to the minimum
  EXPECT_FALSE(guard->logicEnable);
  EXPECT_EQ(weaponBody->transform().parent(), nullptr) << "the weapon leaves the guard";
  EXPECT_FALSE(weaponBody->isKinematic());
  EXPECT_FALSE(LineShown());

  growth->ChangeScale(1);
  Unit& player = Target(true, {0, 0, 2});
  StepSeconds(1);
  EXPECT_FALSE(guard->logicEnable) << "growing does not arm it again";
  EXPECT_FALSE(player.IsDestroy());
  EXPECT_LT(weaponBody->transform().position().y, 0.5f) << "it fell";
}

}  // namespace
}  // namespace flockguard::test
