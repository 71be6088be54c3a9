#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/types.h"
#include "engine/physics/collision_mask.h"
#include "engine/render/mesh_filter.h"
#include "game/generators/inner_cell.h"

namespace flockguard {

// Lays a grid of cell anchors over a plane: columns along x, rows along z, floors above each
// other, optionally only where a collider under `collidersHolderTrans` carries the cell. Cells
// after the first `initAvailableCellsCount` may start blocked, to be unlocked as play goes on.
class PlaneTransformsGridGenerator final : public engine::Behaviour {
  FG_REFLECTED(PlaneTransformsGridGenerator, engine::Behaviour)

 public:
  // Refused, with a message, for a density below 1 (a cell's size divides by it).
  void GenerateGrid();
  void OnDestroy() override { innerCells.clear(); }

  // From the last cell back: cells not blocked whose emptiness is `onlyEmpty`, until at least
  // `count` are taken.
  std::vector<InnerCell*> GetCellsFromTopInCount(int count, bool onlyEmpty);
  std::vector<InnerCell*> GetCellsWithRow(int row);
  InnerCell* GetCellWithColInRow(int row, int col);
  // The first cell of that floor.
  InnerCell* GetCellsWithFloor(int floor);
  int GetFilledCellsCount() const;
  // Unblocks the cells at list positions from the number unblocked on.
  void UnlockCellsInCount(int count);
  int GetUnlockedCellsCount() const;
  bool GetIsFull() const;

  engine::Ref<engine::Transform> targetPlaneTrans;
  engine::Ref<engine::Transform> targetCellsTransformsHolder;
  engine::Ref<engine::MeshFilter> targetPlaneMeshHolder;
  bool isNeedCheckInnerColliders = false;
  engine::Ref<engine::Transform> collidersHolderTrans;
  engine::CollisionMask collidersLayers{~0u};
  engine::Vector3 cellSpawnOffset{0, 0, 0};
  std::vector<InnerCell> innerCells;
  int cellsDensityX = 10;
  int cellsDensityZ = 10;
  int floorsCount = 1;
  float floorsOffset = 0.4f;
  bool isHaveBlockedCells = false;
  int initAvailableCellsCount = 50;
  bool isGenerated = false;

 private:
  bool StandsOnACollider(const engine::Vector3& position) const;
};

}  // namespace flockguard
