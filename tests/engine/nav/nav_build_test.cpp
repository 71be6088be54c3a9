/*
 * Tests what NavigationWorld::Build turns into walkable mesh, and when. Most tests set up
 * geometry, build, and then judge the result from outside by the length of a path across the
 * origin, by sampling a position or by the polygon count. A crossing of about 10 means the way is
 * open, and a clearly longer one means something is in the way. Failure tests first build a good
 * mesh and then check that a refused option or build leaves it in place. The last test covers
 * which NavigationWorld is current when several are alive.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/transform.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/physics/triangle_mesh_collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "nav_fixture.h"

namespace engine::test {
namespace {

using NavBuildTest = NavTest;

// Length of the path from (-5, 0, 0) to (5, 0, 0).
float CrossingLength() {
  // The checks are EXPECT because ASSERT cannot be used in a function that returns a value. The
  // status is checked too, so that the length of an incomplete path is not mistaken for a
  // crossing.
  NavMeshPath path;
  EXPECT_TRUE(NavMesh::CalculatePath(Vector3(-5, 0, 0), Vector3(5, 0, 0), path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
  return path.length();
}

TEST_F(NavBuildTest, EmptyWorldBuildsAnEmptyMeshAndEverythingFailsCleanly) {
  // Having nothing to build from counts as success with an empty mesh, not as a failed build.
  EXPECT_TRUE(nav.Build());
  EXPECT_TRUE(nav.empty());
  NavMeshPath path;
  EXPECT_FALSE(NavMesh::CalculatePath(Vector3(0), Vector3(1, 0, 1), path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
  NavMeshHit hit;
  EXPECT_FALSE(NavMesh::SamplePosition(Vector3(0), hit, 100));

  NavMeshAgent& agent = world.CreateGameObject("Walker").AddComponent<NavMeshAgent>();
  EXPECT_FALSE(agent.SetDestination(Vector3(3, 0, 0)));
  EXPECT_FALSE(agent.Warp(Vector3(1, 0, 0)));
  Step(5);
  EXPECT_EQ(agent.transform().position(), Vector3(0));
  // Refused requests may warn, but a level without a mesh must not be reported as an error.
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(NavBuildTest, RebuildingIsSafeAndPicksUpNewGeometry) {
  Ground();
  ASSERT_TRUE(nav.Build());
  const int polygons = nav.polygonCount();
  EXPECT_GT(polygons, 0);
  ASSERT_TRUE(nav.Build());
  // An equal count shows that a rebuild replaces the mesh instead of adding to it.
  EXPECT_EQ(nav.polygonCount(), polygons);
  EXPECT_NEAR(CrossingLength(), 10, 0.1f);

  StaticBox("Wall", Vector3(0, 1, 0), Vector3(2, 2, 8));
  EXPECT_NEAR(CrossingLength(), 10, 0.1f);  // the mesh follows geometry only when rebuilt
  ASSERT_TRUE(nav.Build());
  // Going round the wall's corners at z = 4 takes about 5.66 + 2 + 5.66 = 13.3 units, well clear
  // of the limit.
  EXPECT_GT(CrossingLength(), 11);
}

TEST_F(NavBuildTest, EveryStaticColliderShapeBlocksTheWay) {
  struct Case {
    const char* shape;
    std::function<void(GameObject&)> add;
  };
  const Case cases[] = {
      {"box", [](GameObject& o) { o.AddComponent<BoxCollider>().set_size(Vector3(3)); }},
      {"scaled and turned box",
       [](GameObject& o) {
         // Scaling makes the box 4 x 3 x 3, and the quarter turn lays the long side along z,
         // across the path.
         o.transform().set_localScale(Vector3(2, 1, 1));
         o.transform().set_eulerAngles(Vector3(0, 90, 0));
         o.AddComponent<BoxCollider>().set_size(Vector3(2, 3, 3));
       }},
      {"sphere", [](GameObject& o) { o.AddComponent<SphereCollider>().set_radius(1.5f); }},
      {"capsule",
       [](GameObject& o) {
         auto& capsule = o.AddComponent<CapsuleCollider>();
         capsule.set_radius(1.5f);
         capsule.set_height(4);
       }},
      {"convex mesh",
       [](GameObject& o) {
         std::vector<Vector3> points;
         // The bits of i choose the signs of x, y and z, which yields the 8 corners of a cube: i =
         // 5 gives (1.5, -1.5, 1.5).
         for (int i = 0; i < 8; ++i)
           points.emplace_back((i & 1) ? 1.5f : -1.5f, (i & 2) ? 1.5f : -1.5f,
                               (i & 4) ? 1.5f : -1.5f);
         o.AddComponent<MeshCollider>().set_vertices(points);
       }},
  };
  for (const Case& c : cases) {
    Ground();
    GameObject& obstacle = world.CreateGameObject(c.shape);
    obstacle.set_isStatic(true);
    obstacle.transform().set_position(Vector3(0, 1.5f, 0));
    c.add(obstacle);
    ASSERT_TRUE(nav.Build()) << c.shape;
    // Even without any clearance for the agent, rounding a 3 x 3 box takes about 3.81 + 3 + 3.81 =
    // 10.6 units.
    EXPECT_GT(CrossingLength(), 10.5f) << c.shape;
    NavMeshHit hit;
    // A longer path alone would not show that the middle is closed. The top of the box, at height
    // 3, is out of reach of this search.
    EXPECT_FALSE(nav.SamplePosition(Vector3(0, 0, 0), hit, 1.2f)) << c.shape;
    // Each shape needs a fresh level, since an obstacle left behind would hide that the next shape
    // blocks nothing.
    for (GameObject* object : {world.Find("Ground"), &obstacle})
      world.DestroyImmediate(object);
  }
}

// Each of the four obstacles misses one condition: the crate is not static, and the others are a
// trigger, a disabled collider and an inactive object. They stand side by side along x, so if any
// one were counted, the crossing would need a detour.
TEST_F(NavBuildTest, MovableTriggerAndDisabledCollidersAreNotLevelGeometry) {
  Ground();
  GameObject& movable = world.CreateGameObject("Crate");
  movable.transform().set_position(Vector3(-2, 1, 0));
  movable.AddComponent<BoxCollider>().set_size(Vector3(2, 2, 8));
  StaticBox("Trigger", Vector3(0, 1, 0), Vector3(2, 2, 8))
      .GetComponent<BoxCollider>()
      ->set_isTrigger(true);
  StaticBox("Off", Vector3(2, 1, 0), Vector3(2, 2, 8))
      .GetComponent<BoxCollider>()
      ->set_enabled(false);
  StaticBox("Hidden", Vector3(3.5f, 1, 0), Vector3(1, 2, 8)).SetActive(false);
  ASSERT_TRUE(nav.Build());
  EXPECT_NEAR(CrossingLength(), 10, 0.1f);
}

TEST_F(NavBuildTest, TriangleMeshGroundIsWalkableWhenClockwiseFromAbove) {
  GameObject& ground = world.CreateGameObject("Terrain");
  ground.set_isStatic(true);
  ground.transform().set_position(Vector3(0, 2, 0));
  // From above, with x to the right and z upwards, the corners run bottom left, top left, top
  // right, which is clockwise. The opposite winding would face the ground down.
  ground.AddComponent<TriangleMeshCollider>().SetMesh(
      {{-10, 0, -10}, {-10, 0, 10}, {10, 0, 10}, {10, 0, -10}}, {0, 1, 2, 0, 2, 3});
  ASSERT_TRUE(nav.Build());
  NavMeshHit hit;
  ASSERT_TRUE(nav.SamplePosition(Vector3(4, 3, 4), hit, 2));
  // The vertices lie at y = 0, so a height of 2 shows that the object's transform was applied.
  EXPECT_NEAR(hit.position.y, 2, 0.15f);
}

TEST_F(NavBuildTest, MeshFiltersCountOnlyWhenAsked) {
  auto quad = std::make_shared<Mesh>();
  quad->set_vertices({{-10, 0, -10}, {-10, 0, 10}, {10, 0, 10}, {10, 0, -10}});
  quad->set_triangles({0, 1, 2, 0, 2, 3});
  GameObject& floor = world.CreateGameObject("Floor");
  floor.set_isStatic(true);
  floor.AddComponent<MeshFilter>().set_sharedMesh(quad);
  ASSERT_TRUE(nav.Build());
  // The floor has no collider, so by default the build succeeds but finds nothing.
  EXPECT_TRUE(nav.empty());

  NavigationWorld::Options options;
  options.includeMeshFilters = true;
  ASSERT_TRUE(nav.set_options(options));
  ASSERT_TRUE(nav.Build());
  EXPECT_FALSE(nav.empty());
}

TEST_F(NavBuildTest, SceneBecomingActiveBuildsTheMesh) {
  std::unique_ptr<Scene> level = world.CreateDetachedScene("Level", 1, "scenes/level.json");
  {
    // While this scope lives, Ground() puts its objects into the detached level instead of the
    // active scene.
    World::CreationScope scope(world, *level);
    Ground();
  }
  EXPECT_TRUE(nav.empty());
  // Build() is not called here; attaching the scene has to trigger it. Ownership of the level
  // passes to the world.
  world.AttachAsActive(std::move(level));
  EXPECT_FALSE(nav.empty());
}

TEST_F(NavBuildTest, BadOptionsAreRefusedAndTheOldOnesKept) {
  Ground();
  ASSERT_TRUE(nav.Build());
  const int polygons = nav.polygonCount();
  struct Case {
    const char* field;
    std::function<void(NavigationWorld::Options&)> spoil;
  };
  // The NaN row matters because comparisons with NaN are false, so a check such as agentRadius < 0
  // would let it through.
  const Case cases[] = {
      {"cellSize", [](auto& o) { o.cellSize = 0; }},
      {"agentRadius", [](auto& o) { o.agentRadius = NAN; }},
      {"agentMaxSlope", [](auto& o) { o.agentMaxSlope = 90; }},
      {"agentMaxClimb", [](auto& o) { o.agentMaxClimb = -1; }},
      {"pathSearchExtents.y", [](auto& o) { o.pathSearchExtents.y = 0; }},
  };
  for (const Case& c : cases) {
    // Starting from defaults for each row leaves a single bad field, so the logged message must
    // name that one.
    NavigationWorld::Options options;
    c.spoil(options);
    EXPECT_FALSE(nav.set_options(options)) << c.field;
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.field)) << c.field;
  }
  EXPECT_EQ(nav.options().cellSize, NavigationWorld::Options().cellSize);
  // Building again shows that the old options are still in effect, not merely still reported.
  ASSERT_TRUE(nav.Build());
  EXPECT_EQ(nav.polygonCount(), polygons);
}

TEST_F(NavBuildTest, LevelTooLargeForTheGridKeepsThePreviousMesh) {
  Ground();
  ASSERT_TRUE(nav.Build());
  const int polygons = nav.polygonCount();
  // A small box far away is enough: the grid has to span everything between it and the ground,
  // however empty that is.
  StaticBox("Far", Vector3(1000, -0.1f, 0), Vector3(2, 0.2f, 2));
  EXPECT_FALSE(nav.Build());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "use larger cells"));
  EXPECT_EQ(nav.polygonCount(), polygons);
}

// A plain TEST, because the fixture's own NavigationWorld would make the first check fail.
// Destroying inner at the end of its block must bring outer back as current, not leave none.
TEST(NavigationWorldNesting, TheNewestIsCurrentUntilDestroyed) {
  World world;
  EXPECT_FALSE(NavigationWorld::HasCurrent());
  NavigationWorld outer(world);
  {
    NavigationWorld inner(world);
    EXPECT_EQ(&NavigationWorld::Current(), &inner);
  }
  EXPECT_EQ(&NavigationWorld::Current(), &outer);
}

}  // namespace
}  // namespace engine::test
