/*
 * Checks the plane built from a normal and a point on it: its signed distance, its two sides and
 * the hit distance of a ray.
 */
#include "engine/math/plane.h"

#include <gtest/gtest.h>

#include "tests/support/engine/math_assertions.h"

namespace engine {
namespace {

using testing_support::Near;

TEST(PlaneTest, PointOnPlaneIsNotOnThePositiveSide) {
  const Plane plane(Vector3(0, 2, 0), Vector3(5, 1, -3));
  EXPECT_TRUE(Near(plane.normal, vec3::up));
  // The distance is minus the dot product of the unit normal and the point: -(1 * 1) = -1. A
  // point's signed distance adds it back, so y = 4 gives 3.
  EXPECT_FLOAT_EQ(plane.distance, -1.0f);
  EXPECT_FALSE(plane.GetSide(Vector3(7, 1, 9)));
  EXPECT_TRUE(plane.GetSide(Vector3(0, 1.001f, 0)));
  EXPECT_FALSE(plane.GetSide(Vector3(0, 0.999f, 0)));
  EXPECT_FLOAT_EQ(plane.GetDistanceToPoint(Vector3(0, 4, 0)), 3.0f);
}

TEST(PlaneTest, FlippedSwapsTheSides) {
  const Plane plane(Vector3(1, 0, 0), Vector3(2, 0, 0));
  const Plane flipped = plane.flipped();
  EXPECT_TRUE(Near(flipped.normal, vec3::left));
  EXPECT_TRUE(flipped.GetSide(Vector3(1, 0, 0)));
  EXPECT_FALSE(flipped.GetSide(Vector3(3, 0, 0)));
  // A point on the plane lies on the positive side of neither the plane nor its flipped copy.
  EXPECT_FALSE(flipped.GetSide(Vector3(2, 0, 0)));
}

TEST(PlaneTest, RaycastGivesSignedDistanceAndWhetherAhead) {
  const Plane plane(vec3::up, Vector3(0, 1, 0));
  float enter = -1;
  EXPECT_TRUE(plane.Raycast(Ray(Vector3(0, 3, 0), Vector3(0, -2, 0)), enter));
  // The ray's direction has length 2, yet the result is 2 and not 1: it is a distance and not a
  // multiple of the direction.
  EXPECT_FLOAT_EQ(enter, 2.0f);
  EXPECT_FALSE(plane.Raycast(Ray(Vector3(0, 3, 0), Vector3(0, 1, 0)), enter));
  // A plane behind the ray returns false but still writes the negative distance; a parallel ray
  // returns false and writes 0.
  EXPECT_FLOAT_EQ(enter, -2.0f);
  EXPECT_FALSE(plane.Raycast(Ray(Vector3(0, 3, 0), Vector3(1, 0, 0)), enter));
  EXPECT_FLOAT_EQ(enter, 0.0f);
}

}  // namespace
}  // namespace engine
