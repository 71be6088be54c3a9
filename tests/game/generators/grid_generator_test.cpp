// The grid over a plane: the order, names and places of its cells, blocked cells and their
// unlocking, the collider check, and a density that cannot make a grid.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/bounds.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "game/generators/plane_transforms_grid_generator.h"
#include "tests/support/engine/math_assertions.h"
#include "tests/support/engine/world_fixture.h"

namespace flockguard::test::grid_generator_test {
namespace {

using engine::Vector3;
using engine::testing_support::Near;

// Checks the generator that lays cells over a plane's mesh and keeps them in innerCells. The
// fixture builds the plane, its mesh and a holder for the cells and wires them into the generator;
// the tests then set densities and options, call GenerateGrid and read the list. The order of that
// list matters, because lookups, unlocking and filling from the top are all checked by index into
// it.
class GridTest : public engine::test::WorldTest {
 protected:
  // A plane 4 × 2 (extents 2 and 1) at height 1, and the generator at the origin.
  GridTest() {
    plane.transform().set_position({0, 1, 0});
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->set_vertices({{-2, 0, -1}, {2, 0, -1}, {2, 0, 1}, {-2, 0, 1}});
    mesh->set_triangles({0, 2, 1, 0, 3, 2});
    // Has to follow set_vertices: the extents 2 and 1, on which the expected cell positions rest,
    // are worked out from the vertices.
    mesh->RecalculateBounds();
    auto& filter = plane.AddComponent<engine::MeshFilter>();
    filter.set_sharedMesh(mesh);
    generator.targetPlaneTrans = &plane.transform();
    generator.targetPlaneMeshHolder = &filter;
    generator.targetCellsTransformsHolder = &holder.transform();
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const InnerCell& cell : generator.innerCells)
      names.push_back(cell.name);
    return names;
  }

  engine::PhysicsWorld physics{world};
  // These references are initialised in the order written, before the constructor's body runs, so
  // the body can already wire plane, holder and generator together.
  engine::GameObject& plane = world.CreateGameObject("Plane");
  engine::GameObject& holder = world.CreateGameObject("Cells");
  PlaneTransformsGridGenerator& generator =
      world.CreateGameObject("Grid").AddComponent<PlaneTransformsGridGenerator>();
};

struct CellCase {
  std::string name;
  Vector3 position;
};

TEST_F(GridTest, CellsGoColumnsFirstThenRowsThenFloors) {
  generator.cellsDensityX = 2;
  generator.cellsDensityZ = 2;
  generator.floorsCount = 2;
  // For column 1, 2·2/2·1 − 2 is 0, and the offset makes it 0.5. For row 1, 2·1/2·1 − 1 is 0 with
  // no offset. Floor 1 lies at 1 + 0.4 + 0.1 = 1.5.
  generator.cellSpawnOffset = {0.5f, 0.1f, 0};
  generator.GenerateGrid();
  // x: 2·2/2·col − 2 (+ 0.5 per column); z: 2·1/2·row − 1; y: 1 + 0.4 and 0.1 per floor. The
  // plane's own height enters its local point too, and the plane stands at height 1.
  const std::vector<CellCase> expected = {{"InnerCell_floor_0_col_0_row_0", {-2, 1, -1}},
                                          {"InnerCell_floor_0_col_1_row_0", {0.5f, 1, -1}},
                                          {"InnerCell_floor_0_col_0_row_1", {-2, 1, 0}},
                                          {"InnerCell_floor_0_col_1_row_1", {0.5f, 1, 0}},
                                          {"InnerCell_floor_1_col_0_row_0", {-2, 1.5f, -1}},
                                          {"InnerCell_floor_1_col_1_row_0", {0.5f, 1.5f, -1}},
                                          {"InnerCell_floor_1_col_0_row_1", {-2, 1.5f, 0}},
                                          {"InnerCell_floor_1_col_1_row_1", {0.5f, 1.5f, 0}}};
  // An ASSERT, because a shorter list would make the indexing below run past its end.
  ASSERT_EQ(generator.innerCells.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const InnerCell& cell = generator.innerCells[i];
    EXPECT_EQ(cell.name, expected[i].name) << i;
    EXPECT_EQ(cell.cellObj->name(), expected[i].name) << i;
    EXPECT_TRUE(Near(cell.cellObj->transform().position(), expected[i].position, 1e-5f))
        << expected[i].name;
    EXPECT_EQ(cell.cellObj->transform().parent(), &holder.transform());
  }
  EXPECT_TRUE(generator.isGenerated);
  // A floor holds 2 × 2 = 4 cells, so floor 1 begins at index 4, and the result points into
  // innerCells itself.
  EXPECT_EQ(generator.GetCellsWithFloor(1), &generator.innerCells[4]);
  // The row comes first and the column second, despite the method's name: index 2 is column 0 of
  // row 1. Swapped arguments would give index 1.
  EXPECT_EQ(generator.GetCellWithColInRow(1, 0), &generator.innerCells[2]);
  // The lookup by row spans the floors: two columns on each of two floors make 4.
  EXPECT_EQ(generator.GetCellsWithRow(1).size(), 4u);
}

TEST_F(GridTest, CellsPastTheFirstAvailableStartBlockedAndUnlockInOrder) {
  generator.isHaveBlockedCells = true;
  // The densities and the number of available cells are left at the generator's defaults, which
  // give 100 cells with the first 50 open. Changing those defaults breaks the figures in this
  // test.
  generator.GenerateGrid();
  ASSERT_EQ(generator.innerCells.size(), 100u);
  for (std::size_t i = 0; i < 100; ++i)
    EXPECT_EQ(generator.innerCells[i].GetIsBlocked(), i >= 50) << "cell " << i + 1;
  // Unlocking goes on from the first blocked cell: 50 open cells and 5 more make 55, so index 54
  // is the last open one and index 55 is still blocked.
  generator.UnlockCellsInCount(5);
  EXPECT_EQ(generator.GetUnlockedCellsCount(), 55);
  EXPECT_FALSE(generator.innerCells[54].GetIsBlocked());
  EXPECT_TRUE(generator.innerCells[55].GetIsBlocked());

  // Filling from the top takes unblocked cells from the last one back.
  engine::GameObject& crate = world.CreateGameObject("Crate");
  // Indexes 55 to 99 are blocked and passed over, so the search from the top begins at index 54.
  std::vector<InnerCell*> top = generator.GetCellsFromTopInCount(2, true);
  ASSERT_EQ(top.size(), 2u);
  EXPECT_EQ(top[0], &generator.innerCells[54]);
  // Moves the crate under the cell's object and makes the cell count as filled. One filled cell
  // out of 55 open ones is not a full grid.
  top[0]->PutObjectInside(crate, true);
  EXPECT_EQ(crate.transform().parent(), &top[0]->cellObj->transform());
  EXPECT_EQ(generator.GetFilledCellsCount(), 1);
  EXPECT_EQ(generator.GetCellsFromTopInCount(1, false), std::vector<InnerCell*>{top[0]});
  EXPECT_FALSE(generator.GetIsFull());
}

TEST_F(GridTest, OnlyCellsOverADirectChildOfTheHolderAreMade) {
  engine::GameObject& colliders = world.CreateGameObject("Colliders");
  engine::GameObject& floor = world.CreateGameObject("Floor", &colliders.transform());
  floor.transform().set_position({-2, 0.5f, 0});  // under the first column
  floor.AddComponent<engine::BoxCollider>().set_size({0.5f, 0.2f, 4});
  engine::GameObject& group = world.CreateGameObject("Group", &colliders.transform());
  engine::GameObject& deep = world.CreateGameObject("Deep", &group.transform());
  deep.transform().set_position({1, 0.5f, 0});  // under the last column, one level too deep
  deep.AddComponent<engine::BoxCollider>().set_size({0.5f, 0.2f, 4});
  // Four columns over a width of 4 stand at x −2, −1, 0 and 1, and the single row lies at z −1.
  // Floor spans x −2.25 to −1.75 and Deep 0.75 to 1.25, both from z −2 to 2. Each thus lies under
  // one column, and it is the depth in the hierarchy alone that rules out the last cell.
  generator.cellsDensityX = 4;
  generator.cellsDensityZ = 1;
  generator.isNeedCheckInnerColliders = true;
  generator.collidersHolderTrans = &colliders.transform();
  generator.GenerateGrid();
  EXPECT_EQ(Names(), std::vector<std::string>{"InnerCell_floor_0_col_0_row_0"});
}

TEST_F(GridTest, ADensityOfZeroIsRefused) {
  // The density divides the plane's size when a row is placed, so 0 has to be refused before a
  // cell is made. The list stays empty, isGenerated stays false, and the error names the field and
  // its value.
  generator.cellsDensityZ = 0;
  generator.GenerateGrid();
  EXPECT_TRUE(generator.innerCells.empty());
  EXPECT_FALSE(generator.isGenerated);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cellsDensityZ 0 must be 1 or more"));
}

}  // namespace
}  // namespace flockguard::test::grid_generator_test
