/*
 * Checks signed distances of shapes at points worked out by hand: negative inside, positive
 * outside. One loop runs a table of primitives and operations, and asks both DistanceAt and
 * Contains about the same point. The later tests cover how a smooth union fills a gap and how a
 * polygon with too few corners is refused.
 */
#include "apps/artgen/shape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace flockguard::artgen {
namespace {

struct DistanceCase {
  std::string what;
  Shape shape;
  glm::vec2 point;
  float distance;
};

// An L: a 10 x 10 square without its 6 x 6 upper-right quarter (y down: the notch is at the
// larger x and y).
std::vector<glm::vec2> LCorners() {
  return {{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}};
}

TEST(ShapeTest, SignedDistancesOfThePrimitivesAndOperations) {
  // The disc's edge is 10 from the origin, so an outline of width 4 reaches 2 to either side of
  // it: -2 on the edge, and 10 - 2 = 8 at the centre.
  const Shape disc = Shape::Circle({0, 0}, 10);
  // Overlaps the disc. At (-5, 0) the two distances are -5 and 17 - 10 = 7, so the union takes the
  // smaller and the intersection the larger; at (6, 0) both are -4.
  const Shape right = Shape::Circle({12, 0}, 10);
  // The same outline wound the other way must give the same signs. From (7, 7) the nearest notch
  // edges pass through (7, 4) and (4, 7), 3 away.
  std::vector<glm::vec2> reversed = LCorners();
  std::reverse(reversed.begin(), reversed.end());
  // Corner rows use 3-4-5 triangles: (13, 9) is 3 and 4 past the box corner (10, 5), so 5 away.
  // The capsule's (13, 4) is 5 from its end, less the radius 2.
  const std::vector<DistanceCase> cases = {
      {"circle outside", disc, {13, 0}, 3},
      {"circle centre", disc, {0, 0}, -10},
      {"box beside an edge", Shape::RoundedBox({0, 0}, {10, 5}, 0), {12, 0}, 2},
      {"box centre: to the nearer edge", Shape::RoundedBox({0, 0}, {10, 5}, 0), {0, 0}, -5},
      {"box beyond a sharp corner", Shape::RoundedBox({0, 0}, {10, 5}, 0), {13, 9}, 5},
      {"box beyond a round corner",
       Shape::RoundedBox({0, 0}, {10, 10}, 5),
       {10, 10},
       std::sqrt(50.0f) - 5},
      {"capsule beside", Shape::Capsule({0, 0}, {10, 0}, 2), {5, 3}, 1},
      {"capsule beyond an end", Shape::Capsule({0, 0}, {10, 0}, 2), {13, 4}, 3},
      {"L inside", Shape::Polygon(LCorners()), {2, 2}, -2},
      {"L in its notch is outside", Shape::Polygon(LCorners()), {7, 7}, 3},
      {"L wound the other way", Shape::Polygon(reversed), {7, 7}, 3},
      {"L beyond a corner", Shape::Polygon(LCorners()), {13, -4}, 5},
      {"grown", disc.Grown(5), {13, 0}, -2},
      {"shrunk", disc.Grown(-5), {0, 0}, -5},
      {"outline on the edge", disc.Outline(4), {10, 0}, -2},
      {"outline's hole", disc.Outline(4), {0, 0}, 8},
      {"moved", disc.Moved({5, 0}), {5, 0}, -10},
      // Clockwise on the picture: +x turns to +y when y points down.
      {"turned onto +y", Shape::Capsule({0, 0}, {10, 0}, 1).Rotated({0, 0}, 90), {0, 10}, -1},
      {"turned away from +x", Shape::Capsule({0, 0}, {10, 0}, 1).Rotated({0, 0}, 90), {10, 0}, 9},
      {"union in one only", disc | right, {-5, 0}, -5},
      {"intersection in one only", disc & right, {-5, 0}, 7},
      {"intersection in both", disc & right, {6, 0}, -4},
      {"difference in both", disc - right, {6, 0}, 4},
      {"difference in the first only", disc - right, {-5, 0}, -5},
      {"smooth union far from the crease",
       Shape::SmoothUnion(disc, right.Moved({12, 0}), 8),
       {-2, 0},
       -8},
  };
  for (const DistanceCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(c.shape.DistanceAt(c.point), c.distance, 1e-4f);
    // A row with distance 0 would also claim that the edge itself counts as outside.
    EXPECT_EQ(c.shape.Contains(c.point), c.distance < 0);
  }
}

TEST(ShapeTest, SmoothUnionFillsTheCreaseBetweenItsParts) {
  // The origin is 12 from each centre and so 2 outside both discs.
  const Shape left = Shape::Circle({-12, 0}, 10), right = Shape::Circle({12, 0}, 10);
  // Two pixels of gap between the discs: a plain union leaves it open, the fillet closes it.
  EXPECT_FALSE((left | right).Contains({0, 0}));
  // Exactly 0 is allowed: the fillet need only reach the origin.
  EXPECT_LE(Shape::SmoothUnion(left, right, 8).DistanceAt({0, 0}), 0.0f);
  // Off the axis, (0, 9) is 15 from both centres, hence 5 outside each disc. The blend must still
  // bring that distance down.
  EXPECT_LT(Shape::SmoothUnion(left, right, 8).DistanceAt({0, 9}),
            (left | right).DistanceAt({0, 9}));
}

TEST(ShapeTest, APolygonNeedsThreeCorners) {
  EXPECT_THROW(Shape::Polygon({{0, 0}, {1, 1}}), std::invalid_argument);
}

}  // namespace
}  // namespace flockguard::artgen
