// The tutorial's trigger volumes, met by units of the level.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/tutorial/tutorial_trigger.h"
#include "game/units/path_controller.h"
#include "game/units/unit.h"
#include "raised_count.h"
#include "tests/support/game/level_fixture.h"

namespace flockguard::test {
namespace {

constexpr float kTriggerZ = 4;

class TutorialTriggerTest : public LevelTest {
 protected:
  TutorialTriggerTest() {
    path->offsetPath = 0;
    MakePath({{0, 0, 0}, {0, 0, 10}});
  }

  // A volume across the path, built solid and shown, as designers leave it.
  TutorialTrigger& Volume(const char* name = "Lesson Volume") {
    // The volume is centred on z = 4 and is 1 deep, so along the path it reaches from 3.5 to 4.5.
    engine::GameObject& box = Box(name, {0, 0.5f, kTriggerZ}, {6, 2, 1}, true);
    box.AddComponent<engine::MeshRenderer>();
    return box.AddComponent<TutorialTrigger>();
  }
};

TEST_F(TutorialTriggerTest, ItBecomesAnInvisibleTriggerVolume) {
  TutorialTrigger& trigger = Volume();
  // No frame has been stepped yet, so finding the collider, making it a trigger and hiding the
  // renderer are all done as the component is added.
  ASSERT_NE(trigger.trigger.get(), nullptr);
  EXPECT_EQ(trigger.trigger.get(), trigger.GetComponent<engine::Collider>());
  EXPECT_TRUE(trigger.trigger->isTrigger());
  EXPECT_FALSE(trigger.GetComponent<engine::MeshRenderer>()->enabled());
}

struct Visitor {
  // This becomes the last part of the test's name, so it must be unique and made of letters,
  // digits or underscores only.
  std::string name;
  bool player;
  float startZ;  // a player walks in from the path's start; a hostile is made inside
  bool onlyPlayerUnits;
  bool fires;
};

class TutorialTriggerVisitorTest : public TutorialTriggerTest,
                                   public ::testing::WithParamInterface<Visitor> {};

// The rows differ in who comes and whom the trigger waits for. A unit that does not count must
// leave the volume in place, so that a later player can still set it off.
TEST_P(TutorialTriggerVisitorTest, FiresOnceForTheUnitsItWaitsForAndIsThenGone) {
  const Visitor& visitor = GetParam();
  TutorialTrigger& trigger = Volume();
  trigger.onlyPlayerUnits = visitor.onlyPlayerUnits;
  const engine::Ref<TutorialTrigger> alive(&trigger);
  const RaisedCount entered(trigger.onTriggerEnter);
  MakeUnit(visitor.player, {0, 0, visitor.startZ});
  // Four seconds are enough for a player to walk from z = 0 into the volume; a hostile is inside
  // from the beginning.
  StepSeconds(4);
  EXPECT_EQ(entered(), visitor.fires ? 1 : 0);
  // Comparing the two truth values checks both directions: gone when it fired, still there when it
  // did not.
  EXPECT_EQ(alive.get() == nullptr, visitor.fires) << "it goes away exactly when it fires";
}

INSTANTIATE_TEST_SUITE_P(
    Units, TutorialTriggerVisitorTest,
    ::testing::Values(Visitor{"PlayerWalkingIn", true, 0, true, true},
                      Visitor{"HostileInsideIsIgnored", false, kTriggerZ, true, false},
                      Visitor{"HostileCountsWhenAnyUnitMay", false, kTriggerZ, false, true}),
    CaseName{});

TEST_F(TutorialTriggerTest, TwoPlayersArrivingInTheSameStepFireItOnce) {
  TutorialTrigger& trigger = Volume();
  const RaisedCount entered(trigger.onTriggerEnter);
  // At x = -1 and x = 1 both units are well inside the 6 wide volume when they are made, so both
  // count as entering at the same time and only one may be reported.
  MakeUnit(true, {-1, 0, kTriggerZ});
  MakeUnit(true, {1, 0, kTriggerZ});
  Step(5);
  EXPECT_EQ(entered(), 1);
}

TEST_F(TutorialTriggerTest, AKeptTriggerTellsTheEntryAndTheExitOfAWalker) {
  TutorialTrigger& trigger = Volume();
  // By default a trigger destroys itself when it fires, and then no exit could be told.
  trigger.destroyOnTrigger = false;
  const engine::Ref<TutorialTrigger> alive(&trigger);
  const RaisedCount entered(trigger.onTriggerEnter), left(trigger.onTriggerExit);
  Unit& walker = MakeUnit(true, {0, 0, 0});
  StepSeconds(1);
  ASSERT_EQ(entered(), 0) << "the walker is still before the volume";
  StepSeconds(4);
  // Being past z = 5 shows that the walker has really left the volume, which ends at 4.5.
  // Otherwise a missing exit could simply mean a slow walker.
  ASSERT_GT(walker.transform().position().z, kTriggerZ + 1);
  EXPECT_EQ(entered(), 1);
  EXPECT_EQ(left(), 1);
  EXPECT_NE(alive.get(), nullptr);
}

TEST_F(TutorialTriggerTest, WithoutAColliderItSaysSo) {
  // The error is expected without any frame step: the collider is looked for as soon as the
  // component is added.
  world.CreateGameObject("Bare Volume").AddComponent<TutorialTrigger>();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'Bare Volume' has no collider"));
}

}  // namespace
}  // namespace flockguard::test
