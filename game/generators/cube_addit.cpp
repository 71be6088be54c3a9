/*
 * Builds a cube under a holder object placed at a chosen pivot, and computes pivot offsets from
 * the named sides of a cube with edges of length one.
 */
#include "game/generators/cube_addit.h"

#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/render/primitives.h"

namespace flockguard {

namespace {
engine::Vector3 OffsetOf(CubeAddit::CubePivotPoint pivot) {
  using P = CubeAddit::CubePivotPoint;
  switch (pivot) {
    case P::MIDDLE:
      return {0, 0, 0};
    case P::LEFT:
      return {-0.5f, 0, 0};
    case P::RIGHT:
      return {0.5f, 0, 0};
    case P::UP:
      return {0, 0.5f, 0};
    case P::DOWN:
      return {0, -0.5f, 0};
    case P::FORWARD:
      return {0, 0, 0.5f};
    case P::BACK:
      return {0, 0, -0.5f};
  }
  return {0, 0, 0};
}
}  // namespace

// The offsets add up: LEFT and UP give (-0.5, 0.5, 0), the middle of an edge. Opposite sides
// cancel out, a repeated side counts twice, and an empty list gives the centre.
engine::Vector3 CubeAddit::CreateMultiPivotsByList(const std::vector<CubePivotPoint>& pivots) {
  engine::Vector3 sum(0, 0, 0);
  for (const CubePivotPoint pivot : pivots)
    sum += OffsetOf(pivot);
  return sum;
}

engine::GameObject& CubeAddit::CreateCubeWithPivotPos(const engine::Vector3& pivot) {
  engine::GameObject& cube = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Cube);
  cube.set_name("Cube");
  cube.AddComponent<engine::BoxCollider>();
  engine::GameObject& holder = engine::GameObject::Create("CubeHolder");
  holder.transform().set_position(pivot);
  // The holder already stands at the pivot when the cube becomes its child.
  cube.transform().SetParent(&holder.transform(), true);
  return holder;
}

}  // namespace flockguard
