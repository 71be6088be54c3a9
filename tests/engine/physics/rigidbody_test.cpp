/*
 * Drives rigidbodies through forces, moves, sleep and changes of kind, and compares the result
 * with motion worked out by hand. Tests that need an exact number call Simulate with a known time
 * step; those that only need things to settle use the fixture's Step. The expected values rest on
 * velocity being updated before position, so one step from rest already moves a falling body. Bad
 * input is checked through the log as well as through the unchanged body. The last suite ties
 * object, body and shape together under different constraints.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/capsule_collider.h"
#include "physics_fixture.h"

namespace engine::test {
namespace {

using RigidbodyTest = PhysicsTest;

TEST_F(RigidbodyTest, AnExplosionPushesBodiesInsideItsRadiusOnly) {
  std::vector<Rigidbody*> bodies;
  for (float x : {2.0f, 4.0f, 8.0f}) {
    GameObject& ball = Ball("Ball", Vector3(x, 0, 0), 0.5f);
    bodies.push_back(ball.GetComponent<Rigidbody>());
    bodies.back()->set_useGravity(false);
  }
  physics.Simulate(0.02f);
  // All three get the same call with a radius of 6, so distance alone makes the difference. The
  // expected speeds equal the impulse itself, which holds for a mass of 1.
  for (Rigidbody* body : bodies)
    body->AddExplosionForce(10, Vector3(0), 6, 0, ForceMode::Impulse);
  physics.Simulate(0.02f);
  // Falloff is linear: at 2 m two thirds of the impulse, at 4 m one third, at 8 m none.
  EXPECT_NEAR(bodies[0]->velocity().x, 10 * (1 - 2.0f / 6), 1e-3f);
  EXPECT_NEAR(bodies[1]->velocity().x, 10 * (1 - 4.0f / 6), 1e-3f);
  // Compared exactly: beyond the radius a body must get nothing at all, not merely a small push.
  EXPECT_EQ(bodies[2]->velocity(), Vector3(0));
}

TEST_F(RigidbodyTest, UpwardsLiftsWhatTheExplosionThrows) {
  GameObject& ball = Ball("Ball", Vector3(3, 0, 0), 0.5f);
  auto* body = ball.GetComponent<Rigidbody>();
  body->set_useGravity(false);
  physics.Simulate(0.02f);
  body->AddExplosionForce(10, Vector3(0), 10, 3, ForceMode::VelocityChange);
  // Read without a step in between, so a velocity change must show at once.
  const Vector3 v = body->velocity();
  EXPECT_GT(v.y, 0.5f * v.x);  // pushed away from a point 3 m below the centre
  // The falloff uses the real distance of 3, not the distance to the lowered point: 10 * (1 - 0.3)
  // = 7. Lifting turns the push without making it weaker.
  EXPECT_NEAR(Magnitude(v), 10 * (1 - 3.0f / 10), 1e-3f);
}

struct ForceCase {
  ForceMode mode;
  float expectedSpeed;  // after one 0.02 s step of a 2 kg body given 10 along x
};

class ForceModeTest : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

// The same push of 10 gives a different speed in each mode: 0.1 for Force, 0.2 for Acceleration, 5
// for Impulse and 10 for VelocityChange. A mass of 2 and a step of 0.02 keep the four results
// apart, so a mix-up of modes can't pass.
TEST_P(ForceModeTest, EachModeScalesByMassAndTimeAsItSays) {
  GameObject& ball = Ball("Ball", Vector3(0), 0.5f);
  auto* body = ball.GetComponent<Rigidbody>();
  body->set_useGravity(false);
  body->set_mass(2);
  body->AddForce(Vector3(10, 0, 0), GetParam().mode);
  physics.Simulate(0.02f);
  EXPECT_NEAR(body->velocity().x, GetParam().expectedSpeed, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(ForceCase{ForceMode::Force, 10 / 2.0f * 0.02f},
                                           ForceCase{ForceMode::Acceleration, 10 * 0.02f},
                                           ForceCase{ForceMode::Impulse, 10 / 2.0f},
                                           ForceCase{ForceMode::VelocityChange, 10}),
                         [](const auto& testInfo) {
                           // Cases are named after their mode, so the modes must differ:
                           // googletest needs unique names within a suite.
                           return std::string(EnumName(testInfo.param.mode));
                         });

TEST_F(RigidbodyTest, RelativeForceTurnsWithTheBody) {
  GameObject& ball = Ball("Ball", Vector3(0), 0.5f);
  // A quarter turn about y carries the body's own +z onto the world's +x. No step follows, so the
  // force must use the rotation just set on the transform.
  ball.transform().set_eulerAngles(Vector3(0, 90, 0));
  auto* body = ball.GetComponent<Rigidbody>();
  body->set_useGravity(false);
  body->AddRelativeForce(Vector3(0, 0, 1), ForceMode::VelocityChange);
  const Vector3 v = body->velocity();
  EXPECT_NEAR(v.x, 1, 1e-4f);
  EXPECT_NEAR(v.z, 0, 1e-4f);
}

TEST_F(RigidbodyTest, SwitchingToKinematicAndBackKeepsThePose) {
  Ground();
  GameObject& crate = Box("Crate", Vector3(0, 3, 0), Vector3(1), Motion::Dynamic);
  auto* body = crate.GetComponent<Rigidbody>();
  Step(20);
  const Vector3 falling = crate.transform().position();
  // Makes sure the crate has really fallen, since otherwise holding its pose would prove little.
  ASSERT_LT(falling.y, 2.9f);
  body->set_isKinematic(true);
  Step(30);
  // Thirty steps with gravity on leave a kinematic body exactly where it was, and the object and
  // the body must report the same place.
  EXPECT_EQ(crate.transform().position(), falling);
  EXPECT_EQ(body->position(), falling);
  body->set_isKinematic(false);
  // The speed of the first fall is not kept through the switch; the crate starts again from zero.
  EXPECT_EQ(body->velocity(), Vector3(0));
  physics.Simulate(0.02f);
  // Falls on from where it was, at rest to begin with.
  EXPECT_NEAR(crate.transform().position().y, falling.y - 9.81f * 0.02f * 0.02f, 1e-4f);
  // Long enough to land: a crate of size 1 rests with its centre at 0.5.
  Step(120);
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.03f);
}

TEST_F(RigidbodyTest, FrozenAxesDoNotMove) {
  GameObject& ball = Ball("Ball", Vector3(0, 5, 0), 0.5f);
  auto* body = ball.GetComponent<Rigidbody>();
  // The flags combine, leaving x and z free to move. The push along x shows the body isn't held
  // altogether, and the torque gives the frozen rotation something to resist.
  body->set_constraints(RigidbodyConstraints::FreezePositionY |
                        RigidbodyConstraints::FreezeRotation);
  body->AddForce(Vector3(1, 0, 0), ForceMode::VelocityChange);
  body->AddTorque(Vector3(0, 5, 0), ForceMode::VelocityChange);
  Step(30);
  // Gravity is still on, so without the frozen axis the ball would have dropped.
  EXPECT_FLOAT_EQ(ball.transform().position().y, 5);
  EXPECT_GT(ball.transform().position().x, 0.3f);
  EXPECT_NEAR(Angle(ball.transform().rotation() * vec3::forward, vec3::forward), 0, 1e-3f);
}

TEST_F(RigidbodyTest, DragSlowsWithoutGravity) {
  GameObject& ball = Ball("Ball", Vector3(0), 0.5f);
  auto* body = ball.GetComponent<Rigidbody>();
  body->set_useGravity(false);
  body->set_drag(5);
  body->set_velocity(Vector3(10, 0, 0));
  physics.Simulate(0.02f);
  // Drag takes a share of speed in proportion to the step: 10 * (1 - 0.1) = 9. An exponential
  // decay would give about 9.05, which the tolerance rejects.
  EXPECT_NEAR(body->velocity().x, 10 * (1 - 0.02f * 5), 1e-4f);
}

TEST_F(RigidbodyTest, MovePositionOfADynamicBodyPutsItThereBeforeTheStep) {
  GameObject& ball = Ball("Ball", Vector3(0), 0.5f);
  auto* body = ball.GetComponent<Rigidbody>();
  body->set_useGravity(false);
  body->set_velocity(Vector3(1, 0, 0));
  body->MovePosition(Vector3(5, 0, 0));
  physics.Simulate(0.02f);
  // The move to 5 comes first and the step then adds 1 * 0.02, so both the request and the
  // velocity count.
  EXPECT_NEAR(ball.transform().position().x, 5.02f, 1e-4f);
}

TEST_F(RigidbodyTest, ACancelledMoveIsNotTaken) {
  GameObject& ball = Ball("Ball", Vector3(0), 0.5f);
  auto* body = ball.GetComponent<Rigidbody>();
  body->set_isKinematic(true);
  body->MovePosition(Vector3(5, 0, 0));
  // Only the waiting request is dropped; the second move shows that cancelling doesn't block later
  // ones.
  body->CancelMove();
  physics.Simulate(0.02f);
  EXPECT_NEAR(ball.transform().position().x, 0, 1e-6f);
  body->MovePosition(Vector3(2, 0, 0));
  physics.Simulate(0.02f);
  EXPECT_NEAR(ball.transform().position().x, 2, 1e-4f) << "the next move is taken";
}

TEST_F(RigidbodyTest, SleepingBodiesStayUntilWoken) {
  GameObject& ball = Ball("Ball", Vector3(0, 5, 0), 0.5f);
  auto* body = ball.GetComponent<Rigidbody>();
  physics.Simulate(0.02f);
  body->Sleep();
  EXPECT_TRUE(body->IsSleeping());
  const float y = ball.transform().position().y;
  // Gravity still applies to this ball, so staying at exactly the same height shows that sleep
  // holds it.
  Step(10);
  EXPECT_EQ(ball.transform().position().y, y);
  body->WakeUp();
  EXPECT_FALSE(body->IsSleeping());
  Step(10);
  EXPECT_LT(ball.transform().position().y, y);
}

TEST_F(RigidbodyTest, MovePositionWakesASleepingBodyAndItsObjectFollows) {
  GameObject& ball = Ball("Ball", Vector3(0), 0.5f);
  auto* body = ball.GetComponent<Rigidbody>();
  body->set_useGravity(false);
  physics.Simulate(0.02f);
  body->Sleep();
  for (int step = 1; step <= 5; ++step) {
    // The body was put to sleep before the loop, and nothing but this call wakes it. If it stayed
    // asleep, the object would be left behind at 0.
    body->MovePosition(Vector3(static_cast<float>(step), 0, 0));
    Step();
  }
  EXPECT_FALSE(body->IsSleeping());
  EXPECT_NEAR(ball.transform().position().x, 5, 1e-4f);
}

TEST_F(RigidbodyTest, NonFiniteInputIsRefusedWithTheObjectNamed) {
  GameObject& ball = Ball("Marble", Vector3(0), 0.5f);
  auto* body = ball.GetComponent<Rigidbody>();
  body->set_useGravity(false);
  body->AddForce(Vector3(std::nanf(""), 0, 0), ForceMode::VelocityChange);
  body->MovePosition(Vector3(INFINITY, 0, 0));
  body->set_velocity(Vector3(0, -INFINITY, 0));
  // One error for each of the three calls, each naming the object. The step afterwards shows that
  // none of the values reached the body.
  EXPECT_EQ(log.Count(LogLevel::Error, "'Marble'"), 3);
  physics.Simulate(0.02f);
  EXPECT_EQ(ball.transform().position(), Vector3(0));
  EXPECT_EQ(body->velocity(), Vector3(0));
}

TEST_F(RigidbodyTest, ABodyThatBlowsUpIsPutBackAtRest) {
  GameObject& ball = Ball("Marble", Vector3(1, 2, 3), 0.5f);
  auto* body = ball.GetComponent<Rigidbody>();
  body->set_useGravity(false);
  physics.Simulate(0.02f);
  // Each push is finite; together they overflow.
  body->AddForce(Vector3(3e38f, 0, 0), ForceMode::VelocityChange);
  // A float holds about 3.4e38 at most, so the sum becomes infinite although each push passes a
  // check for finite input. The fault can only be caught in the result of the step.
  body->AddForce(Vector3(3e38f, 0, 0), ForceMode::VelocityChange);
  physics.Simulate(0.02f);
  EXPECT_EQ(log.Count(LogLevel::Error, "non-finite pose"), 1);
  // The body returns to its last good position with no speed left, and a single error reports it.
  EXPECT_EQ(ball.transform().position(), Vector3(1, 2, 3));
  EXPECT_EQ(body->velocity(), Vector3(0));
}

TEST_F(RigidbodyTest, ManualSteppingAdvancesOnlyWhenAsked) {
  GameObject& ball = Ball("Ball", Vector3(0, 5, 0), 0.5f);
  physics.autoSimulation = false;
  // World steps go on while physics stands still; with automatic stepping off, only the direct
  // Simulate call below moves the ball.
  Step(30);
  EXPECT_EQ(ball.transform().position().y, 5);
  physics.Simulate(0.1f);
  const float once = ball.transform().position().y;
  // One step of 0.1 from rest falls 9.81 * 0.1 * 0.1, about 0.098, which leaves the ball near
  // 4.902.
  EXPECT_NEAR(once, 5 - 9.81f * 0.1f * 0.1f, 1e-4f);
  Step(30);
  EXPECT_EQ(ball.transform().position().y, once);
  physics.autoSimulation = true;
  Step(30);
  EXPECT_LT(ball.transform().position().y, once);
}

TEST_F(RigidbodyTest, GravityCanBeTurnedOffPerBodyAndChangedForTheWorld) {
  GameObject& floating = Ball("Floating", Vector3(0, 5, 0), 0.5f);
  floating.GetComponent<Rigidbody>()->set_useGravity(false);
  GameObject& falling = Ball("Falling", Vector3(3, 5, 0), 0.5f);
  // The new gravity must reach bodies that already exist: one step takes the falling ball from 5
  // to 4.8, while the other doesn't move at all.
  physics.set_gravity(Vector3(0, -20, 0));
  physics.Simulate(0.1f);
  EXPECT_EQ(floating.transform().position().y, 5);
  EXPECT_NEAR(falling.transform().position().y, 5 - 20 * 0.1f * 0.1f, 1e-4f);
}

// A standing unit: a capsule whose centre sits above the object's origin, on the ground.
struct StandingCase {
  const char* name;
  RigidbodyConstraints constraints;
};

class StandingBodyTest : public PhysicsTest, public ::testing::WithParamInterface<StandingCase> {
 protected:
  // Adds the body and its constraints before the shape, so the collider joins an existing body.
  // Half the height of 1.1 equals the centre offset of 0.55, which puts the capsule's bottom at
  // the object's origin.
  GameObject& Unit(const Vector3& position) {
    GameObject& unit = world.CreateGameObject("Unit");
    unit.transform().set_position(position);
    Rigidbody& body = unit.AddComponent<Rigidbody>();
    body.set_constraints(GetParam().constraints);
    auto& capsule = unit.AddComponent<CapsuleCollider>();
    capsule.set_radius(0.3f);
    capsule.set_height(1.1f);
    capsule.set_center(Vector3(0, 0.55f, 0));
    return unit;
  }
};

// However the world holds the body, the object, its body and its shape agree on where it is.
TEST_P(StandingBodyTest, TheObjectStandsWhereItsShapeRests) {
  Ground();
  // Starts 0.5 above the ground, so the unit must fall and come to rest before its height is
  // checked.
  GameObject& unit = Unit(Vector3(1, 0.5f, 2));
  auto* body = unit.GetComponent<Rigidbody>();
  for (int i = 0; i < 120; ++i)
    physics.Simulate(0.02f);
  EXPECT_NEAR(unit.transform().position().y, 0, 0.03f) << "the capsule's bottom on the ground";
  EXPECT_NEAR(unit.transform().position().x, 1, 1e-3f);
  EXPECT_NEAR(Distance(body->position(), unit.transform().position()), 0, 1e-5f);
  RaycastHit hit;
  ASSERT_TRUE(physics.Raycast(Vector3(1, 5, 2), Vector3(0, -1, 0), &hit));
  EXPECT_EQ(hit.collider, unit.GetComponent<CapsuleCollider>());
  // The ray comes from above and meets the top of the capsule, one full height over the ground.
  EXPECT_NEAR(hit.point.y, 1.1f, 0.03f);

  body->MovePosition(Vector3(-3, 0, 2));
  physics.Simulate(0.02f);
  EXPECT_NEAR(unit.transform().position().x, -3, 1e-3f);
  // The probe sits at the capsule's centre height, clear of the ground, so the count of one can
  // only be the unit.
  EXPECT_EQ(physics.OverlapSphere(Vector3(-3, 0.55f, 2), 0.1f).size(), 1u) << "the shape came";
  EXPECT_TRUE(physics.OverlapSphere(Vector3(1, 0.55f, 2), 0.1f).empty()) << "and left";

  // Code puts it elsewhere and changes what the body may do: the pose holds through both.
  unit.transform().set_position(Vector3(4, 0.02f, 4));
  // Switches to the other constraint setting right after the move, so a body rebuilt or changed
  // from an older pose would jump back.
  body->set_constraints(GetParam().constraints == RigidbodyConstraints::None
                            ? RigidbodyConstraints::FreezeRotation
                            : RigidbodyConstraints::None);
  physics.Simulate(0.02f);
  EXPECT_NEAR(Distance(unit.transform().position(), Vector3(4, 0.02f, 4)), 0, 0.02f);
  ASSERT_TRUE(physics.Raycast(Vector3(4, 5, 4), Vector3(0, -1, 0), &hit));
  EXPECT_EQ(hit.collider, unit.GetComponent<CapsuleCollider>());
  // The object was placed 0.02 up, so the top is expected at 1.1 + 0.02.
  EXPECT_NEAR(hit.point.y, 1.12f, 0.03f);
}

INSTANTIATE_TEST_SUITE_P(Constraints, StandingBodyTest,
                         ::testing::Values(StandingCase{"FreeToTurn", RigidbodyConstraints::None},
                                           StandingCase{"RotationFrozen",
                                                        RigidbodyConstraints::FreezeRotation}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace engine::test
