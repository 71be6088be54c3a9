/*
 * Checks path finding and point sampling on a mesh built from a small made-up level. The fixture
 * lays out ground, a wall and a detached island, then builds the mesh once per test, and the tests
 * query it through the static NavMesh functions. Outcomes are told apart by both the return value
 * and the path status: complete, partial or invalid. The last test runs without the fixture, so no
 * navigation world is there to answer.
 */
#include <gtest/gtest.h>

#include "engine/nav/nav_mesh.h"
#include "nav_fixture.h"

namespace engine::test {
namespace {

class NavQueryTest : public NavTest {
 protected:
  NavQueryTest() {
    Ground();
    // A wall across the straight line from (-8, 0, 0) to (8, 0, 0).
    StaticBox("Wall", Vector3(0, 1, 0), Vector3(2, 2, 8));
    // An island 4 m beyond the ground's +x edge, reachable by no walk.
    StaticBox("Island", Vector3(16, -0.1f, 0), Vector3(4, 0.2f, 4));
    // The build comes after the boxes, since the mesh is made from what the world holds. EXPECT is
    // used because gtest's ASSERT macros cannot return from a constructor.
    EXPECT_TRUE(nav.Build());
  }
};

TEST_F(NavQueryTest, PathGoesAroundTheWall) {
  const Vector3 from(-8, 0, 0), to(8, 0, 0);
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath(from, to, path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
  const auto& corners = path.corners();
  ASSERT_GE(corners.size(), 3u);  // start, at least one turn, end
  EXPECT_NEAR(Distance(corners.front(), from), 0, 0.2f);
  EXPECT_NEAR(Distance(corners.back(), to), 0, 0.2f);
  // The straight line is 16 long. Even hugging the wall's corners at z = 4 takes about 8.06 + 2 +
  // 8.06 = 18.1, so 17 separates a detour from a cut through.
  EXPECT_GT(path.length(), Distance(from, to) + 1);
  // No leg cuts through the wall's footprint (a hair inside it, for the voxel rounding).
  for (std::size_t i = 1; i < corners.size(); ++i)
    EXPECT_FALSE(SegmentCrossesRect(corners[i - 1], corners[i], Vector2(-0.95f, -3.95f),
                                    Vector2(0.95f, 3.95f)))
        << "leg " << i;
}

TEST_F(NavQueryTest, UnreachableIslandGivesPartialPathEndingAtTheNearestEdge) {
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath(Vector3(-8, 0, 0), Vector3(16, 0, 0), path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
  const Vector3 end = path.corners().back();
  // On the main ground, at its edge facing the island (the edge is at x = 10 less the radius).
  EXPECT_GT(end.x, 9);
  EXPECT_LE(end.x, 10);
  EXPECT_NEAR(end.z, 0, 0.5f);
}

TEST_F(NavQueryTest, TargetJustOffTheMeshEndsAtTheNearestMeshPoint) {
  NavMeshPath path;
  // The target is 1 beyond the ground's edge at z = 10. Unlike the island case this still counts
  // as complete, with the end pulled back onto the mesh.
  ASSERT_TRUE(NavMesh::CalculatePath(Vector3(0, 0, -8), Vector3(-5, 0, 11), path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
  const Vector3 end = path.corners().back();
  EXPECT_NEAR(end.x, -5, 0.2f);
  EXPECT_GT(end.z, 9.4f);
  EXPECT_LE(end.z, 10);
}

TEST_F(NavQueryTest, EndsFarFromAnyPolygonGiveNoPath) {
  struct Case {
    const char* what;
    Vector3 from, to;
  };
  for (const Case& c : {Case{"target far away", Vector3(0, 0, -8), Vector3(0, 0, 100)},
                        Case{"start far away", Vector3(0, 50, 0), Vector3(0, 0, -8)},
                        Case{"target not finite", Vector3(0, 0, -8), Vector3(NAN, 0, 0)}}) {
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::CalculatePath(c.from, c.to, path)) << c.what;
    EXPECT_TRUE(path.corners().empty()) << c.what;
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid) << c.what;
  }
}

TEST_F(NavQueryTest, SamplePositionSnapsOntoTheGroundWithinReach) {
  struct Case {
    Vector3 point;
    float maxDistance;
    bool found;
  };
  // The point at height 2 is found with a reach of 3 but not with 1.5 or 0, so the vertical gap
  // counts towards the distance.
  for (const Case& c : {Case{Vector3(3, 2, 4), 3, true}, Case{Vector3(3, 2, 4), 1.5f, false},
                        Case{Vector3(-6, 0.5f, -6), 1, true}, Case{Vector3(3, 2, 4), 0, false}}) {
    NavMeshHit hit;
    EXPECT_EQ(NavMesh::SamplePosition(c.point, hit, c.maxDistance), c.found) << c.point.y;
    // The flag in the result must agree with the return value on a miss too.
    EXPECT_EQ(hit.hit, c.found);
    if (!c.found) continue;
    EXPECT_NEAR(hit.position.x, c.point.x, 0.05f);
    EXPECT_NEAR(hit.position.z, c.point.z, 0.05f);
    EXPECT_NEAR(hit.position.y, 0, 0.15f);
    EXPECT_NEAR(hit.distance, c.point.y, 0.15f);
  }
}

TEST(NavMeshWithoutWorld, QueriesFindNothing) {
  // A plain world, with no NavigationWorld made for it.
  World world;
  NavMeshPath path;
  NavMeshHit hit;
  EXPECT_FALSE(NavMesh::CalculatePath(Vector3(0), Vector3(1, 0, 0), path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
  EXPECT_FALSE(NavMesh::SamplePosition(Vector3(0), hit, 10));
  EXPECT_FALSE(hit.hit);
}

}  // namespace
}  // namespace engine::test
