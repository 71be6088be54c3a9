/*
 * Asks the physics world what rays, swept spheres and overlap volumes meet, and compares the
 * answers with positions worked out by hand. The tests place objects with the fixture's helpers,
 * and many query at once without stepping, so the queries have to read the transforms as they
 * stand. Two parameterised suites run the same checks over trigger rules and over collider shapes.
 * The last test has no fixed answers: it moves a crowd about and checks each overlap against a
 * plain loop over its colliders.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/physics/capsule_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/triangle_mesh_collider.h"
#include "physics_fixture.h"

namespace engine::test {
namespace {

using QueryTest = PhysicsTest;

// Keeps the order of the query's result, so comparing with a list of names checks the order too.
std::vector<std::string> NamesOf(const std::vector<Collider*>& colliders) {
  std::vector<std::string> names;
  for (const Collider* c : colliders)
    names.push_back(c->name());
  return names;
}

TEST_F(QueryTest, RaycastFindsTheNearestAndRaycastAllSortsByDistance) {
  Box("Far", Vector3(0, 0, 10), Vector3(1, 1, 1));
  Box("Near", Vector3(0, 0, 5), Vector3(1, 1, 1));
  Ball("Body", Vector3(0, 0, 7), 0.5f, Motion::Kinematic);
  RaycastHit hit;
  // The direction has length 2, yet the distance below is 4.5, the near face of a box centred at
  // 5: distances are in world units, not multiples of the direction.
  ASSERT_TRUE(physics.Raycast(Vector3(0), Vector3(0, 0, 2), &hit));
  EXPECT_EQ(hit.collider->name(), "Near");
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
  EXPECT_NEAR(hit.point.z, 4.5f, 1e-4f);
  EXPECT_NEAR(hit.normal.z, -1, 1e-4f);
  // A static box has no rigidbody, so the hit carries none; the kinematic ball further on does.
  EXPECT_FALSE(hit.rigidbody);

  const std::vector<RaycastHit> all = physics.RaycastAll(Vector3(0), Vector3(0, 0, 1));
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].collider->name(), "Near");
  EXPECT_EQ(all[1].collider->name(), "Body");
  // The ball's centre is at 7 and its radius 0.5, so its near side is at 6.5, between the two
  // boxes.
  EXPECT_NEAR(all[1].distance, 6.5f, 1e-4f);
  EXPECT_TRUE(all[1].rigidbody);
  EXPECT_EQ(all[2].collider->name(), "Far");

  // A ray that starts inside a collider does not see it.
  ASSERT_TRUE(physics.Raycast(Vector3(0, 0, 5), Vector3(0, 0, 1), &hit));
  EXPECT_EQ(hit.collider->name(), "Body");
  // The length limit of 4 stops short of the nearest face at 4.5. The Linecast pair below shows
  // the same with end points at 6 and 4.
  EXPECT_FALSE(physics.Raycast(Vector3(0), Vector3(0, 0, 1), nullptr, 4));
  EXPECT_FALSE(physics.Raycast(Vector3(0), Vector3(0, 0, -1)));
  EXPECT_TRUE(physics.Linecast(Vector3(0), Vector3(0, 0, 6)));
  EXPECT_FALSE(physics.Linecast(Vector3(0), Vector3(0, 0, 4)));
}

// Both boxes fill the same space and are hit at the same distance, so sorting by distance alone
// would leave their order open.
TEST_F(QueryTest, TiesGoByCreationOrder) {
  Box("First", Vector3(0, 0, 5), Vector3(1, 1, 1));
  Box("Second", Vector3(0, 0, 5), Vector3(1, 1, 1));
  const std::vector<RaycastHit> all = physics.RaycastAll(Vector3(0), Vector3(0, 0, 1));
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].collider->name(), "First");
  EXPECT_EQ(all[1].collider->name(), "Second");
}

TEST_F(QueryTest, LayerMasksLeaveOutOtherLayers) {
  Box("Wall", Vector3(0, 0, 3), Vector3(1, 1, 1)).set_layer(5);
  Box("Crate", Vector3(0, 0, 6), Vector3(1, 1, 1)).set_layer(6);
  RaycastHit hit;
  // The mask has one bit per layer. With only bit 6 set, the ray passes through the wall on layer
  // 5 and reaches the crate behind it.
  ASSERT_TRUE(physics.Raycast(Vector3(0), Vector3(0, 0, 1), &hit, kInfiniteDistance, 1u << 6));
  EXPECT_EQ(hit.collider->name(), "Crate");
  // The sphere spans z from 2.5 to 6.5 and touches both boxes, so the mask alone decides which are
  // returned.
  EXPECT_EQ(NamesOf(physics.OverlapSphere(Vector3(0, 0, 4.5f), 2, 1u << 5)),
            std::vector<std::string>{"Wall"});
  EXPECT_EQ(NamesOf(physics.OverlapSphere(Vector3(0, 0, 4.5f), 2)),
            (std::vector<std::string>{"Wall", "Crate"}));
  EXPECT_FALSE(physics.CheckSphere(Vector3(0, 0, 4.5f), 2, 1u << 7));
}

// One query rule together with the world's own setting, and whether a trigger should then be seen.
// Only UseGlobal follows the world's setting; Ignore and Collide override it.
struct TriggerRuleCase {
  const char* name;
  QueryTriggerInteraction rule;
  bool globalHitsTriggers;
  bool seesTrigger;
};

class TriggerRuleTest : public PhysicsTest,
                        public ::testing::WithParamInterface<TriggerRuleCase> {};

// The trigger stands in front of the wall, so the name of the first hit tells whether the ray saw
// it. The ray hits something in every case, which lets the hit be asserted before it is read.
TEST_P(TriggerRuleTest, QueriesSeeTriggersAsTheRuleSays) {
  const TriggerRuleCase c = GetParam();
  Box("Zone", Vector3(0, 0, 3), Vector3(1, 1, 1), Motion::Static, true);
  Box("Wall", Vector3(0, 0, 6), Vector3(1, 1, 1));
  physics.queriesHitTriggers = c.globalHitsTriggers;
  RaycastHit hit;
  ASSERT_TRUE(
      physics.Raycast(Vector3(0), Vector3(0, 0, 1), &hit, kInfiniteDistance, kAllLayers, c.rule));
  EXPECT_EQ(hit.collider->name(), c.seesTrigger ? "Zone" : "Wall");
  // A radius of 0.2 keeps the sphere inside the zone and well away from the wall, so the count is
  // one or zero by the rule alone.
  EXPECT_EQ(physics.OverlapSphere(Vector3(0, 0, 3), 0.2f, kAllLayers, c.rule).size(),
            c.seesTrigger ? 1u : 0u);
  EXPECT_EQ(physics.CheckSphere(Vector3(0, 0, 3), 0.2f, kAllLayers, c.rule), c.seesTrigger);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, TriggerRuleTest,
    ::testing::Values(
        TriggerRuleCase{"GlobalOn", QueryTriggerInteraction::UseGlobal, true, true},
        TriggerRuleCase{"GlobalOff", QueryTriggerInteraction::UseGlobal, false, false},
        TriggerRuleCase{"IgnoreOverGlobalOn", QueryTriggerInteraction::Ignore, true, false},
        TriggerRuleCase{"CollideOverGlobalOff", QueryTriggerInteraction::Collide, false, true}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// One collider of each shape at the origin; a small probe just inside and just outside its
// surface along +x.
struct ShapeCase {
  const char* name;
  std::function<void(GameObject&)> make;
  float surfaceX;  // where +x leaves the shape
};

class ShapeQueryTest : public PhysicsTest, public ::testing::WithParamInterface<ShapeCase> {};

// The three low bits of i choose the signs of x, y and z: i = 5 (binary 101) gives (half, -half,
// half). Counting to 8 gives each corner once.
std::vector<Vector3> CubeCorners(float half) {
  std::vector<Vector3> corners;
  for (int i = 0; i < 8; ++i)
    corners.emplace_back(i & 1 ? half : -half, i & 2 ? half : -half, i & 4 ? half : -half);
  return corners;
}

// Checks one shape through several separate paths, so a collider whose bounds, closest point and
// query shape disagree fails here. The object stands at x = 10, which also catches a shape left at
// the origin.
TEST_P(ShapeQueryTest, OverlapRaycastAndClosestPointAgreeWithTheSurface) {
  const ShapeCase c = GetParam();
  GameObject& object = world.CreateGameObject(c.name);
  object.transform().set_position(Vector3(10, 0, 0));
  c.make(object);
  const float surface = 10 + c.surfaceX;
  // A probe of radius 0.1 centred 0.05 outside reaches 0.05 into the shape; centred 0.15 outside
  // it leaves a gap of 0.05.
  EXPECT_EQ(physics.OverlapSphere(Vector3(surface + 0.05f, 0, 0), 0.1f).size(), 1u);
  EXPECT_EQ(physics.OverlapSphere(Vector3(surface + 0.15f, 0, 0), 0.1f).size(), 0u);
  EXPECT_EQ(physics.OverlapBox(Vector3(surface + 0.05f, 0, 0), Vector3(0.1f)).size(), 1u);
  EXPECT_EQ(physics.OverlapBox(Vector3(surface + 0.15f, 0, 0), Vector3(0.1f)).size(), 0u);
  RaycastHit hit;
  // The ray comes from x = 20 back towards the object, so it meets the same +x side that the
  // probes touch.
  ASSERT_TRUE(physics.Raycast(Vector3(20, 0, 0), Vector3(-1, 0, 0), &hit));
  EXPECT_NEAR(hit.point.x, surface, 0.02f);
  EXPECT_GT(hit.normal.x, 0.9f);
  Collider& collider = *object.GetComponent<Collider>();
  EXPECT_NEAR(collider.ClosestPoint(Vector3(surface + 2, 0, 0)).x, surface, 0.02f);
  EXPECT_NEAR(collider.bounds().max().x, surface, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeQueryTest,
    ::testing::Values(
        ShapeCase{"Sphere", [](GameObject& o) { o.AddComponent<SphereCollider>().set_radius(1); },
                  1},
        ShapeCase{"Box",
                  [](GameObject& o) { o.AddComponent<BoxCollider>().set_size(Vector3(2, 1, 1)); },
                  1},
        ShapeCase{"ScaledOffsetBox",
                  [](GameObject& o) {
                    // The scale applies to the offset as well as the size: a unit box centred at
                    // 0.5 ends at 1 in local space, which becomes 2 in the world.
                    o.transform().set_localScale(Vector3(2, 1, 1));
                    auto& box = o.AddComponent<BoxCollider>();
                    box.set_center(Vector3(0.5f, 0, 0));
                  },
                  2},
        ShapeCase{"CapsuleAlongX",
                  [](GameObject& o) {
                    auto& capsule = o.AddComponent<CapsuleCollider>();
                    capsule.set_direction(CapsuleDirection::X);
                    // The height includes the round ends, so the capsule reaches 3 / 2 = 1.5 along
                    // x. Adding the radius on top would put the surface at 2.
                    capsule.set_height(3);
                    capsule.set_radius(0.5f);
                  },
                  1.5f},
        ShapeCase{
            "Hull",
            [](GameObject& o) { o.AddComponent<MeshCollider>().set_vertices(CubeCorners(1)); },
            1.005f},
        ShapeCase{"TriangleMesh",
                  [](GameObject& o) {
                    // A wall facing +x at x = 1.
                    o.AddComponent<TriangleMeshCollider>().SetMesh(
                        {{1, -2, -2}, {1, 2, -2}, {1, 2, 2}, {1, -2, 2}}, {0, 1, 2, 0, 2, 3});
                  },
                  1}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// No step runs between the moves and the queries, so the queries themselves must pick up the new
// transforms. One object is static and one kinematic, which covers a collider with and without a
// rigidbody.
TEST_F(QueryTest, QueriesSeeTransformsMovedByCodeWithoutAStep) {
  GameObject& crate = Box("Crate", Vector3(0, 0, 0), Vector3(1, 1, 1));
  GameObject& ball = Ball("Ball", Vector3(0, 0, 0), 0.5f, Motion::Kinematic);
  crate.transform().set_position(Vector3(5, 0, 0));
  ball.transform().set_position(Vector3(-5, 0, 0));
  EXPECT_EQ(NamesOf(physics.OverlapSphere(Vector3(5, 0, 0), 0.1f)),
            std::vector<std::string>{"Crate"});
  EXPECT_EQ(NamesOf(physics.OverlapSphere(Vector3(-5, 0, 0), 0.1f)),
            std::vector<std::string>{"Ball"});
  // The old place must be empty too; a shape added at the new place without leaving the old one
  // would show here.
  EXPECT_TRUE(physics.OverlapSphere(Vector3(0, 0, 0), 0.1f).empty());
}

TEST_F(QueryTest, SphereCastMeetsWhatARayWouldMiss) {
  Box("Post", Vector3(0.8f, 0, 5), Vector3(0.2f, 4, 0.2f));
  // The post spans x from 0.7 to 0.9, so a ray along x = 0 passes it, while a sphere of radius 0.8
  // overlaps it by 0.1.
  EXPECT_FALSE(physics.Raycast(Vector3(0), Vector3(0, 0, 1)));
  RaycastHit hit;
  ASSERT_TRUE(physics.SphereCast(Vector3(0), 0.8f, Vector3(0, 0, 1), &hit));
  EXPECT_EQ(hit.collider->name(), "Post");
  // The hit point lies on the post, at its front face z = 5 - 0.1, and is not the centre of the
  // sphere.
  EXPECT_NEAR(hit.point.z, 4.9f, 0.05f);
  EXPECT_FALSE(
      physics.SphereCast(Vector3(0), 0.8f, Vector3(0, 0, 1), nullptr, kInfiniteDistance, 1u << 3));
}

// A refused query reports nothing hit and logs an error, so the two calls must leave exactly two
// entries.
TEST_F(QueryTest, NonFiniteArgumentsAreRefusedWithAnError) {
  Box("Crate", Vector3(0), Vector3(1));
  const float nan = std::nanf("");
  EXPECT_FALSE(physics.Raycast(Vector3(nan, 0, 0), Vector3(1, 0, 0)));
  EXPECT_TRUE(physics.OverlapSphere(Vector3(0), nan).empty());
  EXPECT_EQ(log.Count(LogLevel::Error, "non-finite"), 2);
}

// These static calls name no world, so both the hit and the changed gravity show that they reach
// the fixture's own.
TEST_F(QueryTest, TheFacadeActsOnTheCurrentWorld) {
  Box("Crate", Vector3(0, 0, 3), Vector3(1));
  EXPECT_TRUE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1)));
  Physics::set_gravity(Vector3(0, -1, 0));
  EXPECT_EQ(physics.gravity(), Vector3(0, -1, 0));
}

// A crowd on four layers falling, moved by code and changing layer between queries: every
// overlap query must give what testing each collider on its own gives (a collider meets the
// sphere when its closest point to the centre is within the radius), however far things went
// since the previous query.
TEST_F(QueryTest, OverlapsFollowACrowdThatMovesAndChangesLayers) {
  Ground(60);
  std::vector<GameObject*> crowd;
  for (int i = 0; i < 120; ++i) {
    // Twelve columns by ten rows, 2.5 apart, at heights 1 to 3. Ball 25 is in column 1, row 2, and
    // starts at (-12.5, 2, -7).
    const Vector3 at(static_cast<float>(i % 12) * 2.5f - 15, 1 + static_cast<float>(i % 3),
                     static_cast<float>(i / 12) * 2.5f - 12);
    // Every fifth ball is kinematic and stays where code puts it; the others fall, so moves by
    // code and by the solver are mixed.
    GameObject& ball = Ball("Ball" + std::to_string(i), at, 0.5f,
                            i % 5 == 0 ? Motion::Kinematic : Motion::Dynamic);
    ball.set_layer(i % 4);
    crowd.push_back(&ball);
  }
  // Works out the answer one ball at a time, without any overlap query, so a mistake in how the
  // world finds candidates can't hide in both lists.
  auto expected = [&](const Vector3& centre, float radius, std::uint32_t mask) {
    std::vector<std::string> names;
    for (GameObject* ball : crowd) {
      Collider& collider = *ball->GetComponent<Collider>();
      // The shift binds tighter than the &, so this brings the ball's layer bit down to bit 0 and
      // tests it.
      if ((mask >> ball->layer() & 1u) == 0) continue;
      if (Distance(physics.ClosestPoint(centre, collider), centre) <= radius)
        names.push_back(ball->name());
    }
    return names;
  };
  for (int round = 0; round < 12; ++round) {
    // Rounds 0, 3, 6 and 9 take a single step and the others 20, so queries follow both small and
    // large amounts of falling.
    Step(round % 3 == 0 ? 1 : 20);
    // Far jumps, small nudges and layer changes, all after the last query.
    GameObject& far = *crowd[static_cast<std::size_t>(round * 7 % 120)];
    // The jump goes to z = 40, beyond the last row at 10.5, with x running from -50 to 49 over the
    // rounds. The ground reaches 60 each way, so the ball still lands on it.
    far.transform().set_position(Vector3(static_cast<float>(round) * 9 - 50, 3, 40));
    crowd[static_cast<std::size_t>(round * 11 % 120)]->transform().Translate(Vector3(0.2f, 0, 0));
    crowd[static_cast<std::size_t>(round * 13 % 120)]->set_layer(round % 4);
    for (int q = 0; q < 8; ++q) {
      const Vector3 centre(static_cast<float>((round * 5 + q * 9) % 40) - 20, 1,
                           static_cast<float>((round * 3 + q * 7) % 40) - 15);
      // Radii run from 1 to 7, and the last query uses 80, far wider than the starting grid.
      const float radius = q == 7 ? 80.0f : 1.0f + static_cast<float>(q);
      // Odd queries take two layers, for example 1 and 2 when q is 5. Layer 0 is in none of those
      // masks.
      const std::uint32_t mask = q % 2 == 0 ? kAllLayers : (1u << (q % 4)) | (1u << 2);
      std::vector<std::string> found = NamesOf(physics.OverlapSphere(centre, radius, mask));
      std::vector<std::string> want = expected(centre, radius, mask);
      // The ground is on layer 0 and in every answer of a mask with it.
      std::erase(found, "Ground");
      // Only the set of names matters here. Both lists are sorted as text, so "Ball10" comes
      // before "Ball2" in each.
      std::sort(found.begin(), found.end());
      std::sort(want.begin(), want.end());
      EXPECT_EQ(found, want) << "round " << round << ", query " << q;
    }
    // The position is read back and not taken from the jump, because in round 0 all three picks
    // are ball 0 and it is nudged by 0.2 after jumping.
    const Vector3 landing = far.transform().position();
    EXPECT_TRUE(physics.CheckSphere(landing, 0.6f, 1u << far.layer())) << "round " << round;
  }
}

}  // namespace
}  // namespace engine::test
