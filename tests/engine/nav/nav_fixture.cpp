/*
 * Builds the static boxes that navigation tests stand on and measures results in the x-z plane,
 * where the height of the mesh does not matter.
 */
#include "nav_fixture.h"

#include <algorithm>

#include "engine/math/vector.h"
#include "engine/physics/box_collider.h"

namespace engine::test {

GameObject& NavTest::StaticBox(const std::string& name, const Vector3& center,
                               const Vector3& size) {
  GameObject& object = world.CreateGameObject(name);
  object.set_isStatic(true);
  object.transform().set_position(center);
  object.AddComponent<BoxCollider>().set_size(size);
  return object;
}

GameObject& NavTest::Ground(const Vector3& center, float size) {
  // Lowering the centre by half the 0.2 thickness puts the top face at center.y.
  return StaticBox("Ground", center + Vector3(0, -0.1f, 0), Vector3(size, 0.2f, size));
}

float FlatDistance(const Vector3& a, const Vector3& b) {
  return Distance(Vector2(a.x, a.z), Vector2(b.x, b.z));
}

bool SegmentCrossesRect(const Vector3& a, const Vector3& b, const Vector2& min,
                        const Vector2& max) {
  // Clip the segment's parameter range against each slab.
  float enter = 0, leave = 1;
  const float from[2] = {a.x, a.z}, delta[2] = {b.x - a.x, b.z - a.z};
  const float lo[2] = {min.x, min.y}, hi[2] = {max.x, max.y};
  for (int axis = 0; axis < 2; ++axis) {
    // Parallel to this slab there is nothing to divide by; a start outside it rules a crossing
    // out.
    if (delta[axis] == 0) {
      if (from[axis] < lo[axis] || from[axis] > hi[axis]) return false;
      continue;
    }
    float t0 = (lo[axis] - from[axis]) / delta[axis], t1 = (hi[axis] - from[axis]) / delta[axis];
    if (t0 > t1) std::swap(t0, t1);
    // From x = -8 to 8 against -1 to 1, t runs from 0.4375 to 0.5625; ranges of the two axes that
    // do not overlap mean a miss.
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (enter > leave) return false;
  }
  return true;
}

}  // namespace engine::test
