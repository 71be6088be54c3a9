#pragma once

#include <string>

#include "engine/nav/navigation_world.h"
#include "tests/support/engine/world_fixture.h"

namespace engine::test {

// A world with a navigation world; level pieces are static objects made in code.
class NavTest : public WorldTest {
 protected:
  // A static box collider of `size` centred at `center`.
  GameObject& StaticBox(const std::string& name, const Vector3& center, const Vector3& size);
  // A static slab whose top face is at y = 0, `size` × `size` metres around `center`.
  GameObject& Ground(const Vector3& center = Vector3(0), float size = 20);

  NavigationWorld nav{world};
};

// Distance in the x-z plane: the mesh surface lies up to a cell height above the geometry.
float FlatDistance(const Vector3& a, const Vector3& b);

// True when the segment from `a` to `b` crosses the rectangle [min, max] of the x-z plane.
bool SegmentCrossesRect(const Vector3& a, const Vector3& b, const Vector2& min, const Vector2& max);

}  // namespace engine::test
