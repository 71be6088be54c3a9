// Walls round the rectangles under the generator: where each half stands, how high, which
// children get none, and the pivots of the cubes they are made of.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "game/generators/cube_addit.h"
#include "game/generators/inner_planes_around_colliders_generator.h"
#include "tests/support/engine/math_assertions.h"
#include "tests/support/engine/world_fixture.h"

namespace flockguard::test::walls_generator_test {
namespace {

using engine::Vector3;
using engine::testing_support::Near;
using P = CubeAddit::CubePivotPoint;

// Checks the pivot arithmetic as a plain static call, then runs the generator in a stepped world
// with physics. The pivots given in a list add up, half a unit each along its axis, so opposite
// ones cancel. The generator test builds its scene while the generator is inactive, activates it,
// steps once and reads the result from colliderObjectsInside. Each wall there is a child of the
// plane and has a single cube child: the name is read from the wall, the place and size from the
// cube.
TEST(CubeAdditTest, ThePivotsNameAPointOfTheCube) {
  EXPECT_EQ(CubeAddit::CreateMultiPivotsByList({}), Vector3(0, 0, 0));
  EXPECT_EQ(CubeAddit::CreateMultiPivotsByList({P::RIGHT, P::DOWN, P::BACK}),
            Vector3(0.5f, -0.5f, -0.5f));
  // LEFT and RIGHT give -0.5 + 0.5 = 0 along x, while UP and FORWARD leave 0.5 on y and z.
  EXPECT_EQ(CubeAddit::CreateMultiPivotsByList({P::LEFT, P::RIGHT, P::UP, P::FORWARD}),
            Vector3(0, 0.5f, 0.5f));
}

struct WallCase {
  std::string name;
  Vector3 centre;  // of its cube, in the world
  Vector3 size;
};

class WallsTest : public engine::test::WorldTest {
 protected:
  // Built on the inherited world, which is constructed before it and destroyed after it.
  engine::PhysicsWorld physics{world};
};

// A 10 × 10 plane (extents 5) at (20, 0, 0) under the generator: each side gets two halves one
// unit thick, standing outside the plane, meeting at the middle of the side.
TEST_F(WallsTest, EachSideGetsTwoHalvesMeetingInItsMiddle) {
  engine::GameObject& generator = world.CreateGameObject("Walls");
  // Kept inactive until genHeight is set and both children are attached, so the generator cannot
  // start on a half-built scene.
  generator.SetActive(false);
  auto& walls = generator.AddComponent<InnerPlanesAroundCollidersGenerator>();
  walls.genHeight = 3;
  engine::GameObject& plane = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Plane);
  plane.transform().SetParent(&generator.transform());
  plane.transform().set_position({20, 0, 0});
  engine::GameObject& marker = world.CreateGameObject("Marker", &generator.transform());
  generator.SetActive(true);
  Step();

  // The plane covers x 15 to 25 and z -5 to 5. A left wall one unit thick stands outside x = 15,
  // so its centre is 15 - 0.5 = 14.5; height 3 puts the centre at y = 1.5; two halves 5 long are
  // centred at z = -2.5 and 2.5. The order counts too, because the loop compares by index.
  const std::vector<WallCase> expected = {
      {"LeftUpGenCollider", {14.5f, 1.5f, -2.5f}, {1, 3, 5}},
      {"LeftDownGenCollider", {14.5f, 1.5f, 2.5f}, {1, 3, 5}},
      {"UpLeftGenCollider", {17.5f, 1.5f, 5.5f}, {5, 3, 1}},
      {"UpRightGenCollider", {22.5f, 1.5f, 5.5f}, {5, 3, 1}},
      {"RightUpGenCollider", {25.5f, 1.5f, -2.5f}, {1, 3, 5}},
      {"RightDownGenCollider", {25.5f, 1.5f, 2.5f}, {1, 3, 5}},
      {"DownLeftGenCollider", {17.5f, 1.5f, -5.5f}, {5, 3, 1}},
      {"DownRightGenCollider", {22.5f, 1.5f, -5.5f}, {5, 3, 1}}};
  // Fatal on a mismatch, since the loop below indexes the walls by the size of the expected list.
  ASSERT_EQ(walls.colliderObjectsInside.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    engine::GameObject& wall = *walls.colliderObjectsInside[i];
    EXPECT_EQ(wall.name(), expected[i].name);
    EXPECT_EQ(wall.transform().parent(), &plane.transform());
    ASSERT_EQ(wall.transform().childCount(), 1u);
    engine::Transform& cube = wall.transform().GetChild(0);
    EXPECT_TRUE(Near(cube.position(), expected[i].centre, 1e-4f)) << expected[i].name;
    EXPECT_TRUE(Near(cube.lossyScale(), expected[i].size, 1e-4f)) << expected[i].name;
    EXPECT_NE(cube.gameObject().GetComponent<engine::BoxCollider>(), nullptr);
    EXPECT_FALSE(cube.gameObject().GetComponent<engine::MeshRenderer>()->enabled())
        << "walls are not drawn unless asked";
  }
  EXPECT_EQ(marker.transform().childCount(), 0u) << "a child without a mesh gets no walls";
}

}  // namespace
}  // namespace flockguard::test::walls_generator_test
