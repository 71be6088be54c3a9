// The trigger volumes that send the camera to their stations.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/units/unit.h"
#include "game/units/unit_info.h"
#include "tests/support/game/camera_fixture.h"

namespace flockguard::test {
namespace {

using engine::Vector3;
using engine::testing_support::Near;

// A unit put inside a trigger volume uses the trigger up, and depending on who the unit is the
// camera moves to the trigger's station. The fixture lists a start and a next station, and
// StartLevel links their triggers before any unit appears. Tests then create a body at kTriggerAt,
// step a few frames so the overlap is noticed, and look at two results: whether the trigger's
// object is gone and whether the camera arrived at kStationAt.
constexpr Vector3 kTriggerAt{0, 0, 20};
constexpr Vector3 kStationAt{0, 3, 15};

class CameraTriggerTest : public CameraTest {
 protected:
  CameraTriggerTest()
      : start(Station("Start", {.move = {0, 3, -5}, .look = {0, 0, 5}})),
        next(Station(
            "Next",
            {.move = kStationAt, .look = {0, 0, 25}, .triggerAt = kTriggerAt, .moveTime = 1})) {
    controller->cameraPoints = {&start, &next};
    // The reference is taken while the trigger exists and turns null once its object is destroyed.
    // Tests read it as "not used yet", since asking the station again would not tell them about
    // the object itself.
    trigger = &next.CameraTrigger()->gameObject();
  }

  // Steps past the move the trigger would start and says whether the camera went there.
  bool CameraWent() {
    // The move lasts 1 s, so after 1.5 s a camera that was sent has arrived. Calling this advances
    // the world, so checks on the moment of entry have to come first.
    StepSeconds(1.5);
    return Near(Eye().transform().position(), kStationAt);
  }

  CameraPoint& start;
  CameraPoint& next;
  engine::Ref<engine::GameObject> trigger;
};

struct EntryCase {
  const char* name;
  bool playerOnly;
  bool playerUnit;
  bool moves;
};

class CameraTriggerEntryTest : public CameraTriggerTest,
                               public ::testing::WithParamInterface<EntryCase> {};

TEST_P(CameraTriggerEntryTest, TheFirstUnitUsesTheTriggerUpAndMovesTheCameraIfAllowed) {
  const EntryCase c = GetParam();
  // The flag has to be set before the unit enters, because the first entry destroys the trigger
  // and cannot be repeated.
  next.CameraTrigger()->isPlayerCollider = c.playerOnly;
  StartLevel(start);
  ASSERT_TRUE(next.CameraTrigger()->GetComponent<engine::Collider>()->isTrigger());
  MakeUnit("Walker", c.playerUnit, kTriggerAt);
  Step(3);
  EXPECT_FALSE(trigger) << "the trigger's object is destroyed in every case";
  EXPECT_EQ(CameraWent(), c.moves);
}

// The four rows cover both flags in full. Only a hostile unit at a player-only trigger leaves the
// camera where it is.
INSTANTIATE_TEST_SUITE_P(
    Units, CameraTriggerEntryTest,
    ::testing::Values(EntryCase{"PlayerOnlyTriggerAndPlayer", true, true, true},
                      EntryCase{"PlayerOnlyTriggerAndHostile", true, false, false},
                      EntryCase{"AnyUnitTriggerAndHostile", false, false, true},
                      EntryCase{"AnyUnitTriggerAndPlayer", false, true, true}),
    engine::testing_support::CaseName{});

TEST_F(CameraTriggerTest, AHostileEnteringFirstLeavesNothingForThePlayer) {
  next.CameraTrigger()->isPlayerCollider = true;
  StartLevel(start);
  MakeUnit("Hostile", false, kTriggerAt);
  Step(3);
  ASSERT_FALSE(trigger);
  // The player arrives at the same spot after the trigger is gone, so nothing is left to react to
  // it.
  MakeUnit("Player", true, kTriggerAt);
  Step(3);
  EXPECT_FALSE(CameraWent());
  // The camera still stands at the start station's move point, so neither unit sent it anywhere.
  EXPECT_TRUE(Near(Eye().transform().position(), {0, 3, -5}));
}

TEST_F(CameraTriggerTest, TheUnitIsFoundAboveAColliderOfItsBody) {
  next.CameraTrigger()->isPlayerCollider = true;
  StartLevel(start);
  engine::GameObject& root = world.CreateGameObject("Player");
  root.transform().set_position(kTriggerAt);
  // The root carries the rigidbody and the Unit but no collider. The only collider is on the
  // child, so the trigger has to search upwards from it to find the unit.
  root.AddComponent<engine::Rigidbody>().set_isKinematic(true);
  auto& unit = root.AddComponent<Unit>();
  // The unit component is disabled, and the trigger must find it all the same.
  unit.set_enabled(false);
  unit.unitInfo = std::make_shared<UnitInfo>();
  engine::GameObject& body = world.CreateGameObject("Body", &root.transform());
  body.AddComponent<engine::BoxCollider>().set_size(Vector3(0.5f));
  Step(3);
  EXPECT_FALSE(trigger);
  EXPECT_TRUE(CameraWent());
}

TEST_F(CameraTriggerTest, SomethingThatIsNoUnitPassesThrough) {
  StartLevel(start);
  engine::GameObject& crate = world.CreateGameObject("Crate");
  crate.transform().set_position(kTriggerAt);
  // The crate has a rigidbody and a collider just as a unit's body does, and lacks only the Unit
  // component. That makes the missing component the reason the trigger survives.
  crate.AddComponent<engine::Rigidbody>().set_isKinematic(true);
  crate.AddComponent<engine::BoxCollider>();
  Step(3);
  EXPECT_TRUE(trigger);
  EXPECT_FALSE(CameraWent());
}

TEST_F(CameraTriggerTest, TheStartStationsTriggerIsSwitchedOff) {
  StartLevel(start);
  // The unit is placed right inside the start trigger. If that trigger still reacted, it would be
  // destroyed like the others and the station would have none left.
  MakeUnit("Player", true, start.CameraTrigger()->transform().position());
  Step(3);
  EXPECT_NE(start.CameraTrigger(), nullptr) << "a switched-off trigger hears nothing";
}

}  // namespace
}  // namespace flockguard::test
