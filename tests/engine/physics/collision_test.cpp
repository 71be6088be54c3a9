/*
 * Checks what contacts do to bodies and which behaviours hear of them. Tests place objects above
 * or beside the ground, step the simulation, then read transforms, the Collision records kept by
 * ContactLog, or the shared list of event strings such as "Ball.OnCollisionEnter(Ground)". The
 * second half changes the listeners while a ball is already resting, to show that callbacks follow
 * the components present at that moment. Its small behaviours write to the same list as
 * ContactLog, so one counting check serves them all.
 */
#include <gtest/gtest.h>

#include "engine/physics/capsule_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/reflect/type_builder.h"
#include "physics_fixture.h"

namespace engine::test {
namespace {

using CollisionTest = PhysicsTest;

TEST_F(CollisionTest, AFallingBodyEntersTheGroundOnceWithItsContactOnTheGround) {
  Ground().AddComponent<ContactLog>();
  GameObject& ball = Ball("Ball", Vector3(0, 2, 0), 0.5f);
  auto& ballLog = ball.AddComponent<ContactLog>();
  Step(120);

  EXPECT_EQ(CountOf(events, "Ball.OnCollisionEnter(Ground)"), 1);
  EXPECT_EQ(CountOf(events, "Ground.OnCollisionEnter(Ball)"), 1);
  EXPECT_GT(CountOf(events, "Ball.OnCollisionStay(Ground)"), 10);
  // One record for the whole run: the stays that follow do not add to it. The ASSERT also guards
  // the front() below.
  ASSERT_EQ(ballLog.collisions.size(), 1u);
  const Collision& hit = ballLog.collisions.front();
  EXPECT_EQ(hit.gameObject()->name(), "Ground");
  EXPECT_FALSE(hit.rigidbody);  // the ground is static
  ASSERT_FALSE(hit.contacts.empty());
  for (const ContactPoint& point : hit.contacts) {
    EXPECT_NEAR(point.point.y, 0, 0.05f);
    EXPECT_NEAR(point.point.x, 0, 0.05f);
    EXPECT_GT(point.normal.y, 0.99f);  // from the ground towards the ball
    // Zero or less means that the surfaces touch or overlap.
    EXPECT_LE(point.separation, 0);
  }
  // The ground came at the ball at about the speed of a 1.5 m fall.
  EXPECT_NEAR(hit.relativeVelocity.y, std::sqrt(2 * 9.81f * 1.5f), 0.6f);
  // The solver's pose reached the transform: resting on the ground.
  EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.03f);
}

TEST_F(CollisionTest, TheGroundSeesTheBodyThatHitIt) {
  auto& groundLog = Ground().AddComponent<ContactLog>();
  GameObject& ball = Ball("Ball", Vector3(0, 1, 0), 0.5f);
  Step(60);
  ASSERT_EQ(groundLog.collisions.size(), 1u);
  // Seen from the static side, the other party does have a body, and it is the ball's own
  // component.
  EXPECT_EQ(groundLog.collisions.front().rigidbody.get(), ball.GetComponent<Rigidbody>());
  ASSERT_FALSE(groundLog.collisions.front().contacts.empty());
  // The normal points from the other object towards the listener, so the ground sees it downwards
  // where the ball sees it upwards.
  EXPECT_LT(groundLog.collisions.front().contacts.front().normal.y, -0.99f);
}

TEST_F(CollisionTest, ChildCollidersFormTheBodyShapeWithTheirScale) {
  Ground();
  GameObject& root = world.CreateGameObject("Root");
  root.transform().set_position(Vector3(0, 3, 0));
  root.AddComponent<ContactLog>();
  GameObject& foot = world.CreateGameObject("Foot", &root.transform());
  foot.transform().set_localPosition(Vector3(0, -1, 0));
  foot.transform().set_localScale(Vector3(2, 2, 2));
  foot.AddComponent<SphereCollider>().set_radius(0.25f);  // 0.5 once scaled
  foot.AddComponent<ContactLog>();
  // The body goes on the root after the child has its collider, and must still take that collider
  // as its shape.
  auto& body = root.AddComponent<Rigidbody>();
  // The body stands on a single sphere 1 below its origin; if it could tip over, the root's height
  // would no longer show the shape's offset.
  body.set_constraints(RigidbodyConstraints::FreezeRotation);
  Step(150);
  EXPECT_EQ(foot.GetComponent<SphereCollider>()->attachedRigidbody(), &body);
  // The scaled sphere rests on the ground; the root floats 1 above it.
  EXPECT_NEAR(root.transform().position().y, 1.5f, 0.03f);
  // One contact is heard on both the object with the collider and the object with the body.
  EXPECT_EQ(CountOf(events, "Foot.OnCollisionEnter(Ground)"), 1);
  EXPECT_EQ(CountOf(events, "Root.OnCollisionEnter(Ground)"), 1);
}

TEST_F(CollisionTest, LayersTheMatrixKeepsApartPassThrough) {
  LayerSettings settings;
  settings.names[8] = "Ghost";
  // Clears the pair of layer 0, where the other objects are left, and layer 8; the rest of the
  // matrix stays as it was.
  settings.SetCollide(0, 8, false);
  LayerMask::SetSettings(settings);
  // The physics world is refreshed after the settings change and before any step, so that the
  // steps below use the new matrix.
  physics.RefreshLayerFilter();
  Ground();
  GameObject& ghost = Ball("Ghost", Vector3(0, 1, 0), 0.5f);
  // The layer changes after the ball has its collider and body, so the filter has to follow a
  // later change as well.
  ghost.set_layer(8);
  GameObject& solid = Ball("Solid", Vector3(3, 1, 0), 0.5f);
  Step(60);
  // A ball held by the ground would rest at 0.5; below -1 it has gone through.
  EXPECT_LT(ghost.transform().position().y, -1);
  EXPECT_NEAR(solid.transform().position().y, 0.5f, 0.03f);
  // The settings are static and outlive this world, so the defaults go back before another test
  // reads them.
  LayerMask::SetSettings(LayerSettings());
}

TEST_F(CollisionTest, KinematicBodiesPushDynamicOnesAndIgnoreStaticOnes) {
  Ground();
  GameObject& pusher = Box("Pusher", Vector3(-2, 0.5f, 0), Vector3(1, 1, 1), Motion::Kinematic);
  pusher.AddComponent<ContactLog>();
  GameObject& crate = Box("Crate", Vector3(0, 0.5f, 0), Vector3(1, 1, 1), Motion::Dynamic);
  auto* body = pusher.GetComponent<Rigidbody>();
  for (int i = 1; i <= 50; ++i) {
    // Each step gets a target 0.04 further on, which is 2 m/s at 0.02 s a step. The gap between
    // the facing sides is 1, so contact comes near step 25, and at the end the pusher's centre
    // reaches x = 0 with its front at 0.5.
    body->MovePosition(Vector3(-2 + 0.04f * static_cast<float>(i), 0.5f, 0));
    physics.Simulate(0.02f);
  }
  EXPECT_GT(crate.transform().position().x, 0.3f);
  EXPECT_EQ(CountOf(events, "Pusher.OnCollisionEnter(Crate)"), 1);
  // The pusher slides along the ground the whole way, yet a kinematic body and a static one report
  // no contact.
  EXPECT_EQ(CountOf(events, "Pusher.OnCollisionEnter(Ground)"), 0);
}

TEST_F(CollisionTest, BouncinessOfTheMaterialsDecidesTheRebound) {
  auto ground = std::make_shared<PhysicsMaterial>(0.6f, 1.0f);
  auto bouncy = std::make_shared<PhysicsMaterial>(0.6f, 1.0f);
  Ground().GetComponent<BoxCollider>()->set_material(ground);
  GameObject& dead = Ball("Dead", Vector3(0, 2, 0), 0.5f);
  auto flat = std::make_shared<PhysicsMaterial>(0.6f, 0.0f);
  // The smaller bounciness wins, min(0, 1) = 0, so the ground's value of 1 does not lift this
  // ball.
  flat->bounceCombine = PhysicsMaterialCombine::Minimum;
  dead.GetComponent<SphereCollider>()->set_material(flat);
  GameObject& lively = Ball("Lively", Vector3(3, 2, 0), 0.5f);
  lively.GetComponent<SphereCollider>()->set_material(bouncy);
  float highestDead = 0, highestLively = 0;
  bool deadLanded = false, livelyLanded = false;
  for (int i = 0; i < 120; ++i) {
    Step();
    const float d = dead.transform().position().y, l = lively.transform().position().y;
    // Heights count only once a ball has come below 0.6, just above its resting height of 0.5.
    // Without this the start height of 2 would pass for a rebound.
    deadLanded = deadLanded || d < 0.6f;
    livelyLanded = livelyLanded || l < 0.6f;
    if (deadLanded) highestDead = std::max(highestDead, d);
    if (livelyLanded) highestLively = std::max(highestLively, l);
  }
  // Allows 0.12 above rest for settling, while the lively ball must regain most of its drop from
  // 2.
  EXPECT_LT(highestDead, 0.62f);
  EXPECT_GT(highestLively, 1.5f);
}

// A ball resting on the ground, then a change of who listens on either side, then more steps:
// what the change should be heard by.
// Behaviours that implement one contact callback each, or none.
class StayLog : public Behaviour {
  FG_REFLECTED(StayLog, Behaviour)

 public:
  // Uses the same text form and the same list as ContactLog, so a row can expect
  // "Ball.OnCollisionStay(Ground)" whichever class wrote it.
  void OnCollisionStay(const Collision& collision) override {
    ContactLog::sink->push_back(name() + ".OnCollisionStay(" + collision.gameObject()->name() +
                                ")");
  }
};
FG_DEFINE_TYPE(StayLog) {}

// Overrides the exit alone, so an object that carries it has a listener but none for stays.
class ExitLog : public Behaviour {
  FG_REFLECTED(ExitLog, Behaviour)

 public:
  void OnCollisionExit(const Collision& collision) override {
    ContactLog::sink->push_back(name() + ".OnCollisionExit(" + collision.gameObject()->name() +
                                ")");
  }
};
FG_DEFINE_TYPE(ExitLog) {}

// Overrides no contact callback; it stands in a component list as a behaviour with nothing to
// hear.
class Deaf : public Behaviour {
  FG_REFLECTED(Deaf, Behaviour)
};
FG_DEFINE_TYPE(Deaf) {}

// One row of the table: what to change while the ball rests, and which event strings must or must
// not follow. A null string skips its check.
struct ListenerChange {
  const char* name;
  void (*change)(GameObject& ball, GameObject& ground);
  const char* heard;   // a callback that must come after the change
  const char* silent;  // one that must not
};

class ListenerChangeTest : public PhysicsTest,
                           public ::testing::WithParamInterface<ListenerChange> {};

// The body sits on Holder and the collider on its child Ball, so listeners can be tried on either
// object. Contacts are already under way when the change is made, so a listener list remembered
// from the first touch would be out of date.
TEST_P(ListenerChangeTest, ContactsReachTheBehavioursTheObjectsHaveNow) {
  const ListenerChange& c = GetParam();
  GameObject& ground = Ground();
  GameObject& holder = world.CreateGameObject("Holder");
  holder.transform().set_position(Vector3(0, 2, 0));
  AddBody(holder, Motion::Dynamic);
  GameObject& ball = world.CreateGameObject("Ball", &holder.transform());
  ball.AddComponent<SphereCollider>().set_radius(0.5f);
  ball.AddComponent<ContactLog>();
  Step(60);
  ASSERT_GT(CountOf(events, "Ball.OnCollisionStay(Ground)"), 0) << "the ball is not resting";
  c.change(ball, ground);
  // Drops what was logged before and during the change, so that the counts below come from the
  // five steps alone.
  events.clear();
  Step(5);
  if (c.heard != nullptr) {
    EXPECT_GT(CountOf(events, c.heard), 0) << c.heard;
  }
  if (c.silent != nullptr) {
    EXPECT_EQ(CountOf(events, c.silent), 0) << c.silent;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ListenerChangeTest,
    ::testing::Values(
        ListenerChange{"AListenerJoinsTheGroundThatHadNone",
                       [](GameObject&, GameObject& ground) { ground.AddComponent<ContactLog>(); },
                       "Ground.OnCollisionStay(Ball)", nullptr},
        // The same number of components as before: the list still changed.
        ListenerChange{"TheBallsListenerIsReplaced",
                       [](GameObject& ball, GameObject&) {
                         // Destroyed at once rather than later, so the new log takes the old one's
                         // place before the next step and the count is unchanged.
                         DestroyImmediate(ball.GetComponent<ContactLog>());
                         ball.AddComponent<ContactLog>();
                       },
                       "Ball.OnCollisionStay(Ground)", nullptr},
        ListenerChange{"TheBallsListenerLeaves",
                       [](GameObject& ball, GameObject&) {
                         DestroyImmediate(ball.GetComponent<ContactLog>());
                       },
                       nullptr, "Ball.OnCollisionStay(Ground)"},
        ListenerChange{"AListenerJoinsTheBodyAboveTheCollider",
                       [](GameObject& ball, GameObject&) {
                         // The parent is Holder, which has the body but no collider of its own.
                         ball.transform().parent()->gameObject().AddComponent<ContactLog>();
                       },
                       "Holder.OnCollisionStay(Ground)", nullptr},
        // A behaviour that hears nothing does not hide one beside it that hears one callback.
        ListenerChange{"TheBallHearsOnlyStaysBesideADeafBehaviour",
                       [](GameObject& ball, GameObject&) {
                         DestroyImmediate(ball.GetComponent<ContactLog>());
                         // The deaf behaviour is added first, so a search that stopped at the
                         // first behaviour would miss the StayLog after it.
                         ball.AddComponent<Deaf>();
                         ball.AddComponent<StayLog>();
                       },
                       "Ball.OnCollisionStay(Ground)", nullptr},
        // No one hears the stays, yet the exit comes when the ball leaves.
        ListenerChange{"TheBallHearsOnlyItsExit",
                       [](GameObject& ball, GameObject&) {
                         DestroyImmediate(ball.GetComponent<ContactLog>());
                         ball.AddComponent<ExitLog>();
                         // Lifting Holder carries the ball off the ground. The event list is
                         // cleared after this, so the exit has to come out of the following steps.
                         ball.transform().parent()->set_position(Vector3(0, 10, 0));
                       },
                       "Ball.OnCollisionExit(Ground)", "Ball.OnCollisionStay(Ground)"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace engine::test
