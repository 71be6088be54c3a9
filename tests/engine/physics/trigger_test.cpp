/*
 * Checks when trigger volumes send enter, stay and exit callbacks, and to which objects. The tests
 * place colliders, step the physics and count strings such as "Zone.OnTriggerEnter(Mover)" in the
 * event list the ContactLog components fill: the receiver stands before the dot, the other object
 * in the brackets. Counts add up over a whole test, so a second enter is expected as 2. A
 * ContactLog has to be attached before the step whose callbacks are counted.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/physics/collider.h"
#include "engine/reflect/type_builder.h"
#include "physics_fixture.h"

namespace engine::test {
namespace {

struct TriggerCase {
  const char* name;
  Motion trigger;  // how the trigger volume moves
  Motion mover;    // the solid body that passes through it
};

// PhysicsTest is already a gtest fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second testing::Test base.
class TriggerPassTest : public PhysicsTest, public ::testing::WithParamInterface<TriggerCase> {};

// The mover crosses the trigger (x from -3 to 3) by MovePosition, 0.1 per fixed step.
TEST_P(TriggerPassTest, OneEnterStaysWhileInsideOneExitAfterLeaving) {
  const TriggerCase c = GetParam();
  GameObject& zone = Box("Zone", Vector3(0, 0, 0), Vector3(1, 1, 1), c.trigger, true);
  zone.AddComponent<ContactLog>();
  GameObject& mover = Box("Mover", Vector3(-3, 0, 0), Vector3(0.5f, 0.5f, 0.5f), c.mover);
  mover.AddComponent<ContactLog>();
  // With gravity on, a dynamic mover would drop off the straight line along x during the 60 steps
  // of 0.02 s.
  if (c.mover == Motion::Dynamic) mover.GetComponent<Rigidbody>()->set_useGravity(false);
  auto* body = mover.GetComponent<Rigidbody>();

  int insideSteps = 0;
  for (int i = 1; i <= 60; ++i) {
    // The target is worked out from i, not added up, so rounding errors do not grow: i = 30 gives
    // x = 0 and i = 60 gives x = 3.
    body->MovePosition(Vector3(-3 + 0.1f * static_cast<float>(i), 0, 0));
    physics.Simulate(0.02f);
    const float x = mover.transform().position().x;
    if (std::abs(x) < 0.7f) ++insideSteps;  // the boxes overlap
  }
  EXPECT_EQ(CountOf(events, "Zone.OnTriggerEnter(Mover)"), 1);
  EXPECT_EQ(CountOf(events, "Mover.OnTriggerEnter(Zone)"), 1);
  EXPECT_EQ(CountOf(events, "Zone.OnTriggerExit(Mover)"), 1);
  EXPECT_EQ(CountOf(events, "Mover.OnTriggerExit(Zone)"), 1);
  // Stay counts get a range, since the steps at either edge may count as enter, stay or exit. With
  // about 13 inside steps (x from -0.6 to 0.6), 10 to 14 stays pass.
  const int stays = CountOf(events, "Zone.OnTriggerStay(Mover)");
  EXPECT_GE(stays, insideSteps - 3);
  EXPECT_LE(stays, insideSteps + 1);
  // Reaching x = 3 shows that the trigger did not hold the mover back, the dynamic one included.
  EXPECT_NEAR(mover.transform().position().x, 3, 1e-4);
}

// The lambda turns each case's name into the test's suffix, so names must be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Movers, TriggerPassTest,
    ::testing::Values(TriggerCase{"StaticTriggerKinematicMover", Motion::Static, Motion::Kinematic},
                      TriggerCase{"KinematicTriggerKinematicMover", Motion::Kinematic,
                                  Motion::Kinematic},
                      TriggerCase{"StaticTriggerDynamicMover", Motion::Static, Motion::Dynamic}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

class TriggerTest : public PhysicsTest {
 protected:
  // A kinematic mover resting inside a static trigger after one step.
  void SetUpInside() {
    zone = &Box("Zone", Vector3(0, 0, 0), Vector3(2, 2, 2), Motion::Static, true);
    zone->AddComponent<ContactLog>();
    mover = &Box("Mover", Vector3(0, 0, 0), Vector3(0.5f, 0.5f, 0.5f), Motion::Kinematic);
    mover->AddComponent<ContactLog>();
    physics.Simulate(0.02f);
    ASSERT_EQ(CountOf(events, "Mover.OnTriggerEnter(Zone)"), 1);
  }
  GameObject* zone = nullptr;
  GameObject* mover = nullptr;
};

TEST_F(TriggerTest, DestroyingTheTriggerSendsExitOnceToTheOtherSide) {
  SetUpInside();
  Destroy(zone);
  Step(3);
  EXPECT_EQ(CountOf(events, "Mover.OnTriggerExit(Zone)"), 1);
  physics.Simulate(0.02f);
  EXPECT_EQ(CountOf(events, "Mover.OnTriggerExit(Zone)"), 1);
  // Equal stay counts show that neither side got a stay the other missed around the destruction.
  EXPECT_EQ(CountOf(events, "Mover.OnTriggerStay(Zone)"),
            CountOf(events, "Zone.OnTriggerStay(Mover)"));
}

TEST_F(TriggerTest, DisablingOrDeactivatingEitherSideSendsExitToBoth) {
  SetUpInside();
  zone->GetComponent<BoxCollider>()->set_enabled(false);
  // No Simulate runs between the disabling and these checks, so the exits must be sent from within
  // set_enabled itself.
  EXPECT_EQ(CountOf(events, "Mover.OnTriggerExit(Zone)"), 1);
  EXPECT_EQ(CountOf(events, "Zone.OnTriggerExit(Mover)"), 1);
  // Back on: a new enter; then the mover's object goes inactive.
  zone->GetComponent<BoxCollider>()->set_enabled(true);
  // Unlike the exit, the new enter is looked for only after a step has found the overlap again.
  physics.Simulate(0.02f);
  EXPECT_EQ(CountOf(events, "Zone.OnTriggerEnter(Mover)"), 2);
  mover->SetActive(false);
  // Deactivating also sends its exit at once; the step after it must not send another, so the
  // count stays at 2.
  EXPECT_EQ(CountOf(events, "Zone.OnTriggerExit(Mover)"), 2);
  physics.Simulate(0.02f);
  EXPECT_EQ(CountOf(events, "Zone.OnTriggerExit(Mover)"), 2);
}

TEST_F(TriggerTest, DestroyImmediateInsideACallbackIsSafe) {
  zone = &Box("Zone", Vector3(0, 0, 0), Vector3(2, 2, 2), Motion::Static, true);
  auto& zoneLog = zone->AddComponent<ContactLog>();
  // The handler destroys whatever enters. Mover and Second both overlap the zone in the first
  // step, so the first destruction happens while another enter is still due.
  zoneLog.onTriggerEnter = [](ContactLog&, Collider& other) {
    DestroyImmediate(&other.gameObject());
  };
  mover = &Box("Mover", Vector3(0, 0, 0), Vector3(0.5f, 0.5f, 0.5f), Motion::Kinematic);
  GameObject& second =
      Box("Second", Vector3(0.2f, 0, 0), Vector3(0.5f, 0.5f, 0.5f), Motion::Kinematic);
  // The Refs turn false once their objects are gone, which makes them the way to ask after the
  // step; the raw pointer and the reference must not be used by then.
  Ref<GameObject> moverRef = mover, secondRef = &second;
  physics.Simulate(0.02f);
  EXPECT_FALSE(moverRef);
  EXPECT_FALSE(secondRef);
  EXPECT_EQ(CountOf(events, "Zone.OnTriggerEnter(Mover)"), 1);
  EXPECT_EQ(CountOf(events, "Zone.OnTriggerExit(Mover)"), 1);
  physics.Simulate(0.02f);
  // The one collider left is the zone's own, so the query counts triggers too.
  EXPECT_TRUE(physics.OverlapSphere(Vector3(0), 3).size() == 1);
}

class Thrower : public Behaviour {
  FG_REFLECTED(Thrower, Behaviour)

 public:
  void OnTriggerEnter(Collider&) override { throw std::runtime_error("broken handler"); }
};
FG_DEFINE_TYPE(Thrower) {}

TEST_F(TriggerTest, AThrowingHandlerDoesNotStopTheOthers) {
  zone = &Box("Zone", Vector3(0, 0, 0), Vector3(2, 2, 2), Motion::Static, true);
  // Each Thrower is added ahead of the ContactLog on its object, so a throw that cut the delivery
  // short could show up as a missing event.
  zone->AddComponent<Thrower>();
  zone->AddComponent<ContactLog>();
  mover = &Box("Mover", Vector3(0, 0, 0), Vector3(0.5f, 0.5f, 0.5f), Motion::Kinematic);
  mover->AddComponent<Thrower>();
  mover->AddComponent<ContactLog>();
  physics.Simulate(0.02f);
  EXPECT_EQ(CountOf(events, "Zone.OnTriggerEnter(Mover)"), 1);
  EXPECT_EQ(CountOf(events, "Mover.OnTriggerEnter(Zone)"), 1);
  // One error for each of the two Throwers: the exception is caught and logged per handler.
  EXPECT_EQ(log.Count(LogLevel::Error, "broken handler"), 2);
}

// The sensor has a collider but no Rigidbody of its own; the body sits on its parent, and both
// objects are expected to hear of the same enter.
TEST_F(TriggerTest, TriggersOnAChildOfABodyReportToTheBodyObjectToo) {
  GameObject& carrier = world.CreateGameObject("Carrier");
  carrier.AddComponent<Rigidbody>().set_isKinematic(true);
  carrier.AddComponent<ContactLog>();
  GameObject& sensor = world.CreateGameObject("Sensor", &carrier.transform());
  sensor.transform().set_localPosition(Vector3(5, 0, 0));
  sensor.AddComponent<SphereCollider>().set_isTrigger(true);
  sensor.AddComponent<ContactLog>();
  Box("Crate", Vector3(5, 0, 0), Vector3(1, 1, 1), Motion::Kinematic);
  physics.Simulate(0.02f);
  EXPECT_EQ(CountOf(events, "Sensor.OnTriggerEnter(Crate)"), 1);
  EXPECT_EQ(CountOf(events, "Carrier.OnTriggerEnter(Crate)"), 1);
  // The sensor follows its body when the body moves away.
  carrier.GetComponent<Rigidbody>()->MovePosition(Vector3(0, 10, 0));
  // The carrier goes to (0, 10, 0), so the sensor with its local offset of 5 along x ends at (5,
  // 10, 0), clear of the crate at (5, 0, 0).
  physics.Simulate(0.02f);
  EXPECT_EQ(CountOf(events, "Sensor.OnTriggerExit(Crate)"), 1);
}

}  // namespace
}  // namespace engine::test
