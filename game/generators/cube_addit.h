#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/math/types.h"
#include "engine/reflect/enum_table.h"

namespace flockguard {

// Unit cubes whose holder's origin sits on a chosen corner, edge or face of the cube, so that
// scaling the holder grows the cube away from that point (walls that grow from a rectangle's
// edge outwards).
class CubeAddit {
 public:
  enum class CubePivotPoint {
    MIDDLE = 0,
    LEFT = 1,
    RIGHT = 2,
    UP = 3,
    DOWN = 4,
    FORWARD = 5,
    BACK = 6
  };

  // The point of a unit cube the pivots name together: the sum of their offsets from its centre.
  static engine::Vector3 CreateMultiPivotsByList(const std::vector<CubePivotPoint>& pivots);
  // A "CubeHolder" at `pivot` holding a unit "Cube" (with a box collider) at the origin.
  static engine::GameObject& CreateCubeWithPivotPos(const engine::Vector3& pivot);
};
FG_ENUM(CubeAddit::CubePivotPoint, MIDDLE, LEFT, RIGHT, UP, DOWN, FORWARD, BACK)

}  // namespace flockguard
