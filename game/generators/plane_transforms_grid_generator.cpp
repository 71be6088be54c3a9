/*
 * Turns a plane's mesh into a flat list of cell records, each with an anchor object, and answers
 * questions about that list. GenerateGrid has to run first: before it, or after it has refused,
 * the list is empty. It appends floor by floor, in each floor row by row, and in each row column
 * by column; the searches and the unlocking build on that order. The cell pointers handed out
 * point into innerCells, so they are no longer valid once GenerateGrid runs again or OnDestroy
 * clears the list.
 */
#include "game/generators/plane_transforms_grid_generator.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/mesh.h"

namespace flockguard {

FG_DEFINE_TYPE(PlaneTransformsGridGenerator) {
  using G = PlaneTransformsGridGenerator;
  type.Field("targetPlaneTrans", &G::targetPlaneTrans)
      .Field("targetCellsTransformsHolder", &G::targetCellsTransformsHolder)
      .Field("targetPlaneMeshHolder", &G::targetPlaneMeshHolder)
      .Field("isNeedCheckInnerColliders", &G::isNeedCheckInnerColliders)
      .Field("collidersHolderTrans", &G::collidersHolderTrans)
      .Field("collidersLayers", &G::collidersLayers)
      .Field("cellSpawnOffset", &G::cellSpawnOffset)
      .Field("cellsDensityX", &G::cellsDensityX)
      .Field("cellsDensityZ", &G::cellsDensityZ)
      .Field("floorsCount", &G::floorsCount)
      .Field("floorsOffset", &G::floorsOffset)
      .Field("isHaveBlockedCells", &G::isHaveBlockedCells)
      .Field("initAvailableCellsCount", &G::initAvailableCellsCount)
      .Method("GenerateGrid", &G::GenerateGrid);
}

void PlaneTransformsGridGenerator::GenerateGrid() {
  innerCells.clear();
  if (cellsDensityX < 1 || cellsDensityZ < 1) {
    engine::Log::Error(
        "PlaneTransformsGridGenerator on '{}': cellsDensityX {} and cellsDensityZ {} must be 1 or "
        "more; no grid is made",
        gameObject().name(), cellsDensityX, cellsDensityZ);
    return;
  }
  if (!targetPlaneTrans || !targetPlaneMeshHolder || !targetPlaneMeshHolder->sharedMesh()) {
    engine::Log::Error("PlaneTransformsGridGenerator on '{}': it needs a plane with a mesh",
                       gameObject().name());
    return;
  }
  const engine::Transform& plane = *targetPlaneTrans;
  const engine::Vector3 extents = targetPlaneMeshHolder->sharedMesh()->bounds().extents;
  const float height = plane.position().y;
  // With extents.x 5 and cellsDensityX 10 a cell is 1 wide, and columns 0 to 9 stand at local x -5
  // to 4: an anchor marks its cell's low corner, not its middle.
  const float cellX = 2 * extents.x / static_cast<float>(cellsDensityX);
  const float cellZ = 2 * extents.z / static_cast<float>(cellsDensityZ);
  int made = 0;
  for (int floor = 0; floor < floorsCount; ++floor) {
    for (int row = 0; row < cellsDensityZ; ++row) {
      for (int col = 0; col < cellsDensityX; ++col) {
        const engine::Vector3 q =
            plane.TransformPoint({cellX * static_cast<float>(col) - extents.x, height,
                                  cellZ * static_cast<float>(row) - extents.z});
        // Only x and z come from the transformed point; y is built up from the plane's height.
        // With floorsOffset 0.4 and no spawn offset, floor 2 lies 0.8 above floor 0.
        const engine::Vector3 position(q.x + cellSpawnOffset.x * static_cast<float>(col),
                                       height + floorsOffset * static_cast<float>(floor) +
                                           cellSpawnOffset.y * static_cast<float>(floor),
                                       q.z + cellSpawnOffset.z * static_cast<float>(row));
        // A rejected spot gets neither object nor record and is not counted in made, so a list
        // position can't be worked out from row and column.
        if (isNeedCheckInnerColliders && !StandsOnACollider(position)) continue;
        const std::string name = "InnerCell_floor_" + std::to_string(floor) + "_col_" +
                                 std::to_string(col) + "_row_" + std::to_string(row);
        engine::GameObject& cell = engine::World::Current().CreateGameObject(name);
        cell.transform().set_position(position + transform().position());
        if (targetCellsTransformsHolder)
          cell.transform().SetParent(targetCellsTransformsHolder.get(), true);
        cell.transform().set_rotation(plane.rotation());
        InnerCell& record = innerCells.emplace_back();
        record.Generator = this;
        record.name = name;
        record.row = row;
        record.col = col;
        record.floorNum = floor;
        record.cellObj = &cell;
        record.parentTrans = targetCellsTransformsHolder;
        ++made;
        // made already includes this cell: with initAvailableCellsCount 50, the first 50 cells
        // stay open and the 51st is the first one blocked.
        record.isBlocked = isHaveBlockedCells && made > initAvailableCellsCount;
      }
    }
  }
  isGenerated = true;
}

// Casts from 2 above the position, against the plane's up direction and over a length of 3, so it
// reaches 1 below. The collider hit must be a direct child of collidersHolderTrans; with no holder
// set, no position passes.
bool PlaneTransformsGridGenerator::StandsOnACollider(const engine::Vector3& position) const {
  const engine::Vector3 up = targetPlaneTrans->up();
  engine::RaycastHit hit;
  if (!engine::PhysicsWorld::Current().Raycast(position + up * 2.f, -up, &hit, 3,
                                               collidersLayers.value))
    return false;
  const engine::Collider* collider = hit.collider.get();
  return collider != nullptr && collidersHolderTrans &&
         collider->transform().parent() == collidersHolderTrans.get();
}

// With onlyEmpty false it takes filled cells only, not both kinds. The result is shorter than
// count when the cells run out.
std::vector<InnerCell*> PlaneTransformsGridGenerator::GetCellsFromTopInCount(int count,
                                                                             bool onlyEmpty) {
  std::vector<InnerCell*> taken;
  for (auto cell = innerCells.rbegin(); cell != innerCells.rend(); ++cell) {
    if (!cell->GetIsBlocked() && cell->GetIsEmpty() == onlyEmpty) taken.push_back(&*cell);
    if (static_cast<int>(taken.size()) >= count) break;
  }
  return taken;
}

std::vector<InnerCell*> PlaneTransformsGridGenerator::GetCellsWithRow(int row) {
  std::vector<InnerCell*> found;
  for (InnerCell& cell : innerCells)
    if (cell.row == row) found.push_back(&cell);
  return found;
}

// Floors repeat the same rows and columns, so the lowest floor that has such a cell answers. Null
// when there is none, for example where the collider check rejected the spot.
InnerCell* PlaneTransformsGridGenerator::GetCellWithColInRow(int row, int col) {
  for (InnerCell& cell : innerCells)
    if (cell.row == row && cell.col == col) return &cell;
  return nullptr;
}

InnerCell* PlaneTransformsGridGenerator::GetCellsWithFloor(int floor) {
  for (InnerCell& cell : innerCells)
    if (cell.floorNum == floor) return &cell;
  return nullptr;
}

// An object in a blocked cell is not counted.
int PlaneTransformsGridGenerator::GetFilledCellsCount() const {
  int filled = 0;
  for (const InnerCell& cell : innerCells)
    if (!cell.GetIsEmpty() && !cell.GetIsBlocked()) ++filled;
  return filled;
}

// Relies on the blocked cells being one run at the end of the list, as GenerateGrid leaves them.
// With 50 of 100 cells unlocked and count 10, positions 50 to 59 open; the end of the list cuts a
// larger count short.
void PlaneTransformsGridGenerator::UnlockCellsInCount(int count) {
  const int unlocked = GetUnlockedCellsCount();
  for (int i = unlocked; i < unlocked + count && i < static_cast<int>(innerCells.size()); ++i)
    innerCells[static_cast<std::size_t>(i)].SetIsBlocked(false);
}

int PlaneTransformsGridGenerator::GetUnlockedCellsCount() const {
  int unlocked = 0;
  for (const InnerCell& cell : innerCells)
    if (!cell.GetIsBlocked()) ++unlocked;
  return unlocked;
}

// Blocked cells are no room, so a grid whose cells are all blocked, or that has no cells, counts
// as full.
bool PlaneTransformsGridGenerator::GetIsFull() const {
  for (const InnerCell& cell : innerCells)
    if (!cell.GetIsBlocked() && cell.GetIsEmpty()) return false;
  return true;
}

}  // namespace flockguard
