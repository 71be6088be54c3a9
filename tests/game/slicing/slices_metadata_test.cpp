// Cutting meshes into two halves: how split triangles are made, vertex reuse, closed caps, open
// cuts with back faces, smoothing, and the indexed vertex search against a plain scan.
#include "game/slicing/slices_metadata.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "bench/linear_scan_search.h"
#include "engine/math/vector.h"
#include "engine/render/mesh.h"
#include "game/slicing/cut_mesh.h"
#include "tests/support/game/slice_geometry.h"

namespace flockguard::test {
namespace {

using engine::Plane;
using engine::Vector2;
using engine::Vector3;
using Triangle = std::array<Vector3, 3>;

// The uvs are set only when some are given, so the tests that do not care about them can leave
// them out.
std::shared_ptr<engine::Mesh> MeshOf(std::vector<Vector3> vertices, std::vector<int> triangles,
                                     std::vector<Vector2> uvs = {}) {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->set_vertices(std::move(vertices));
  mesh->set_triangles(std::move(triangles));
  if (!uvs.empty()) mesh->set_uv(std::move(uvs));
  return mesh;
}

// Replaces indices by positions, so two sides can be compared by shape even when they store or
// share their vertices differently.
std::vector<Triangle> TrianglesOf(const SlicedSide& side) {
  std::vector<Triangle> found;
  // Adding 2 to i, rather than taking 2 from the unsigned size, keeps the test right for an empty
  // list and skips an incomplete last triple.
  for (std::size_t i = 0; i + 2 < side.triangles.size(); i += 3)
    found.push_back({side.vertices[static_cast<std::size_t>(side.triangles[i])],
                     side.vertices[static_cast<std::size_t>(side.triangles[i + 1])],
                     side.vertices[static_cast<std::size_t>(side.triangles[i + 2])]});
  return found;
}

::testing::AssertionResult SameTriangles(const std::vector<Triangle>& actual,
                                         const std::vector<Triangle>& expected) {
  // The sizes are compared first because the loop below indexes both lists with the same t.
  if (actual.size() != expected.size())
    return ::testing::AssertionFailure()
           << actual.size() << " triangles instead of " << expected.size();
  for (std::size_t t = 0; t < actual.size(); ++t) {
    for (std::size_t k = 0; k < 3; ++k) {
      // Corners are compared place by place, so a triangle that starts at another corner counts as
      // different, as does another order of triangles.
      if (engine::Distance(actual[t][k], expected[t][k]) > 1e-5f)
        return ::testing::AssertionFailure()
               << "triangle " << t << " corner " << k << " is (" << actual[t][k].x << ", "
               << actual[t][k].y << ", " << actual[t][k].z << ")";
    }
  }
  return ::testing::AssertionSuccess();
}

SlicedSide SourceSide(const engine::Mesh& mesh) {
  return {mesh.vertices(), mesh.triangles(), mesh.uv(), mesh.normals()};
}

// Up is the positive side, so the sign of y tells where a corner of the split cases belongs.
const Plane kGround(engine::vec3::up, engine::vec3::zero);

struct SplitCase {
  std::string name;
  Triangle corners;
  std::vector<Triangle> positive;
  std::vector<Triangle> negative;
};

class SplitTriangleTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitTriangleTest, PiecesAreMadeInTheirOrder) {
  const SplitCase& c = GetParam();
  // The four flags are, in order, solid, back faces, shared vertices and smoothing. All are off
  // here, so the sides hold nothing but the pieces of the one triangle.
  SlicesMetadata slices(kGround, MeshOf({c.corners.begin(), c.corners.end()}, {0, 1, 2}), false,
                        false, false, false);
  EXPECT_TRUE(SameTriangles(TrianglesOf(slices.side(MeshSide::Positive)), c.positive));
  EXPECT_TRUE(SameTriangles(TrianglesOf(slices.side(MeshSide::Negative)), c.negative));
  // A split triangle adds two points, one for each edge that crosses the plane.
  ASSERT_EQ(slices.pointsAlongPlane().size(), 2u);
}

// kHalfX and kOrigin are the cut points of the cases below: the edge from (1, 1) to (0, -1) meets
// y = 0 at x = 0.5, and the edge from (0, 1) to (0, -1) meets it at x = 0.
const Vector3 kOrigin{0, 0, 0}, kHalfX{0.5f, 0, 0}, kUp{0, 1, 0}, kUpRight{1, 1, 0},
    kDown{0, -1, 0};

// The side with two corners gets a quad made of two triangles, the side with the lone corner gets
// one. Each case puts the lone corner at another index, as the order of the pieces depends on it.
// In the last case both cut points fall on the lone corner, and the resulting triangles without
// area are kept, not dropped.
INSTANTIATE_TEST_SUITE_P(
    Corners, SplitTriangleTest,
    ::testing::Values(SplitCase{"ThirdAlone",
                                {kUp, kUpRight, kDown},
                                {{kUp, kUpRight, kHalfX}, {kUp, kHalfX, kOrigin}},
                                {{kHalfX, kDown, kOrigin}}},
                      SplitCase{"SecondAlone",
                                {kUp, kDown, kUpRight},
                                {{kUp, kOrigin, kUpRight}, {kOrigin, kHalfX, kUpRight}},
                                {{kOrigin, kDown, kHalfX}}},
                      SplitCase{"FirstAlone",
                                {kDown, kUp, kUpRight},
                                {{kOrigin, kUp, kUpRight}, {kOrigin, kUpRight, kHalfX}},
                                {{kDown, kOrigin, kHalfX}}},
                      // A corner on the plane is on the negative side, alone.
                      SplitCase{"CornerOnPlane",
                                {kOrigin, kUp, kUpRight},
                                {{kOrigin, kUp, kUpRight}, {kOrigin, kUpRight, kOrigin}},
                                {{kOrigin, kOrigin, kOrigin}}}),
    [](const ::testing::TestParamInfo<SplitCase>& entry) { return entry.param.name; });

TEST(SlicesMetadataTest, CutPointUvMovesByDistanceNotByFraction) {
  const Vector2 t1{0, 0}, t2{1, 0}, t3{0, 1};
  // The top corners are at height 0.5 and the third at -0.5, so both crossed edges are cut at
  // their middle, which makes a distance easy to tell from a fraction.
  SlicesMetadata slices(
      kGround, MeshOf({{0, 0.5f, 0}, {1, 0.5f, 0}, {0, -0.5f, 0}}, {0, 1, 2}, {t1, t2, t3}), false,
      false, false, false);
  const SlicedSide& negative = slices.side(MeshSide::Negative);
  ASSERT_EQ(negative.uvs.size(), 3u);
  // X1 lies 0.707 from the second corner towards the third, X2 0.5 from the third to the first.
  const float along = std::sqrt(0.5f);
  // The distance itself is the weight between the two uvs: from (1, 0) towards (0, 1) by 0.707
  // gives (0.293, 0.707), where the fraction would give (0.5, 0.5). The other edge has length 1,
  // so there both ways agree on (0, 0.5).
  EXPECT_NEAR(negative.uvs[0].x, 1 - along, 1e-5f);
  EXPECT_NEAR(negative.uvs[0].y, along, 1e-5f);
  EXPECT_EQ(negative.uvs[1], t3);
  EXPECT_NEAR(negative.uvs[2].x, 0, 1e-6f);
  EXPECT_NEAR(negative.uvs[2].y, 0.5f, 1e-6f);
  // Split corners carry the unnormalised cross product of their edges.
  const Vector3 x1 = negative.vertices[0], k3 = negative.vertices[1], x2 = negative.vertices[2];
  // The length of this normal is twice the area of the piece, here 0.25, so code that reads split
  // normals must not expect unit length.
  EXPECT_EQ(negative.normals[0], engine::Cross(k3 - x1, x2 - x1));
}

TEST(SlicesMetadataTest, SharingReusesVerticesAndDuplicatesAreNeverReferenced) {
  const auto mesh = MeshOf({kUp, kUpRight, kDown}, {0, 1, 2});
  SlicesMetadata separate(kGround, mesh, false, false, false, false);
  SlicesMetadata shared(kGround, mesh, false, false, true, false);
  // Positive: (K1, K2, X1) then (K1, X1, X2); K1 and X1 come back.
  EXPECT_EQ(separate.side(MeshSide::Positive).vertices.size(), 6u);
  // All six corners are stored, but the indices go to the first vertex found at a place. The
  // second K1 and X1, at 3 and 4, are therefore never used, and X2 is at 5.
  EXPECT_EQ(separate.side(MeshSide::Positive).triangles, (std::vector<int>{0, 1, 2, 0, 2, 5}));
  EXPECT_EQ(shared.side(MeshSide::Positive).vertices.size(), 4u);
  // With sharing, K1 and X1 are not stored again, so X2 moves up from 5 to 3.
  EXPECT_EQ(shared.side(MeshSide::Positive).triangles, (std::vector<int>{0, 1, 2, 0, 2, 3}));
}

TEST(SlicesMetadataTest, PlaneThatMissesPutsEverythingOnOneSide) {
  const auto cube = UnitCube();
  const auto sourceTriangles = TrianglesOf(SourceSide(*cube));
  for (const float height : {2.0f, -2.0f}) {
    SCOPED_TRACE(height);
    // Solid is on, yet no cap may appear: with no points along the plane there is nothing to
    // close.
    SlicesMetadata slices(Plane(engine::vec3::up, Vector3(0, height, 0)), cube, true, false, false,
                          false);
    // A plane above the cube leaves all of it below, on the negative side; a plane beneath it
    // leaves all of it on the positive side.
    const MeshSide full = height > 0 ? MeshSide::Negative : MeshSide::Positive;
    const MeshSide empty = height > 0 ? MeshSide::Positive : MeshSide::Negative;
    EXPECT_TRUE(slices.side(empty).vertices.empty());
    EXPECT_TRUE(slices.side(empty).triangles.empty());
    EXPECT_TRUE(slices.pointsAlongPlane().empty());
    // Whole triangles share the first vertex at each corner: 8 corners of the cube remain.
    EXPECT_EQ(slices.side(full).vertices.size(), 8u);
    // Triangles that are not split keep their order, their winding and their first corner.
    EXPECT_EQ(TrianglesOf(slices.side(full)), sourceTriangles);
    // The negative mesh is checked in both rounds, so once with the whole cube and once with an
    // empty side.
    EXPECT_EQ(slices.NegativeSideMesh()->triangles().size(),
              slices.side(MeshSide::Negative).triangles.size());
  }
}

class SolidCubeCutTest : public ::testing::TestWithParam<Vector3> {};

TEST_P(SolidCubeCutTest, BothPiecesAreClosedWithCapsFacingOut) {
  const auto cube = UnitCube();
  const float wholeVolume = SignedVolume6(SourceSide(*cube));
  // Six times the volume of a unit cube is 6. The sign depends on the winding, so it is left open
  // here and used below as the measure for both halves.
  ASSERT_NEAR(std::abs(wholeVolume), 6, 1e-4f);
  // Each plane goes through the cube's centre, so whatever its direction the two pieces have equal
  // volume.
  const Plane plane(GetParam(), engine::vec3::zero);
  SlicesMetadata slices(plane, cube, true, false, false, false);
  // The points come in pairs, one pair for each split triangle, and each pair makes one cap
  // triangle of 3 corners. For the level plane the 4 side faces give 8 split triangles, so 16
  // points and 24 cap corners.
  const std::size_t capCorners = slices.pointsAlongPlane().size() / 2 * 3;
  ASSERT_GT(capCorners, 0u);

  for (const MeshSide which : {MeshSide::Positive, MeshSide::Negative}) {
    SCOPED_TRACE(which == MeshSide::Positive ? "positive" : "negative");
    const SlicedSide& side = slices.side(which);
    // In a closed surface each edge belongs to exactly two triangles: one use is a hole, three or
    // more an overlap.
    for (const auto& [edge, uses] : EdgeUses(side))
      EXPECT_EQ(uses, 2) << "an edge of the piece is open or overused";
    // Half the cube, wound like the cube: the caps are wound to face out too.
    EXPECT_NEAR(SignedVolume6(side), wholeVolume / 2, 1e-4f);
    // The positive piece lies on the side the normal points to, so its cap has to face the other
    // way.
    const Vector3 outward = which == MeshSide::Positive ? -plane.normal : plane.normal;
    // The cap is expected at the front of each side's lists, ahead of the pieces of the cube's own
    // triangles, so changing the order in which they are added breaks these checks.
    for (std::size_t i = 0; i < capCorners; ++i) {
      EXPECT_NEAR(engine::Distance(side.normals[i], outward), 0, 1e-5f) << "cap corner " << i;
      EXPECT_NEAR(plane.GetDistanceToPoint(side.vertices[i]), 0, 1e-5f);
      EXPECT_EQ(side.uvs[i], engine::vec2::zero);
    }
  }
}

// The last normal is parallel to no axis, so that the cap is also tried where it does not run
// along the cube's faces.
INSTANTIATE_TEST_SUITE_P(Planes, SolidCubeCutTest,
                         ::testing::Values(Vector3(0, 1, 0), Vector3(1, 0, 0), Vector3(0, 0, -1),
                                           Vector3(1, 1, 0.5f)));

TEST(SlicesMetadataTest, OpenCutWithBackFacesDoublesEachPiece) {
  const auto cube = UnitCube();
  const Plane plane(engine::vec3::up, Vector3(0, 0.2f, 0));
  SlicesMetadata open(plane, cube, false, false, false, false);
  SlicesMetadata twoSided(plane, cube, false, true, false, false);
  for (const MeshSide which : {MeshSide::Positive, MeshSide::Negative}) {
    const SlicedSide& front = open.side(which);
    const SlicedSide& both = twoSided.side(which);
    const std::size_t m = front.vertices.size();
    // The back faces get vertices of their own, since one vertex cannot hold two opposite normals.
    // They follow all the front ones, so the twin of vertex i is at m + i.
    ASSERT_EQ(both.vertices.size(), 2 * m);
    ASSERT_EQ(both.triangles.size(), 2 * front.triangles.size());
    for (std::size_t i = 0; i < m; ++i) {
      EXPECT_EQ(both.vertices[m + i], front.vertices[i]);
      EXPECT_EQ(both.normals[m + i], -front.normals[i]);
      EXPECT_EQ(both.uvs[m + i], front.uvs[i]);
    }
    const std::size_t n = front.triangles.size();
    const int shift = static_cast<int>(m);
    // The back triangle swaps its last two corners, which turns the winding round. With m = 6, the
    // triangle (0, 2, 5) becomes (6, 11, 8).
    for (std::size_t i = 0; i < n; i += 3) {
      EXPECT_EQ(both.triangles[n + i], front.triangles[i] + shift);
      EXPECT_EQ(both.triangles[n + i + 1], front.triangles[i + 2] + shift);
      EXPECT_EQ(both.triangles[n + i + 2], front.triangles[i + 1] + shift);
    }
    // No cap: the rim of the cut stays open on the front faces.
    bool open_edge = false;
    for (const auto& [edge, uses] : EdgeUses(front))
      open_edge = open_edge || uses == 1;
    EXPECT_TRUE(open_edge);
  }
}

TEST(SlicesMetadataTest, SmoothingAveragesFaceNormalsToUnitLength) {
  // A flat quad: every smoothed normal is the quad's own unit normal.
  const auto quad = MeshOf({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, {0, 1, 2, 0, 2, 3});
  // The cross product is (0, 0, -1), the direction given by the order of the quad's corners.
  const Vector3 faceNormal = engine::Normalized(engine::Cross(Vector3(0, 1, 0), Vector3(1, 1, 0)));
  const Plane plane(engine::vec3::right, Vector3(0.3f, 0, 0));
  SlicesMetadata rough(plane, quad, false, false, false, false);
  SlicesMetadata smooth(plane, quad, false, false, false, true);
  // Without smoothing, the split triangles keep normals as long as twice their area. The corner
  // piece right of x = 0.3 is 0.7 by 0.7, so its normals have length 0.49. This shows that the
  // smoothing has something to correct.
  bool roughHasOtherNormals = false;
  for (const Vector3& normal : rough.side(MeshSide::Positive).normals)
    roughHasOtherNormals = roughHasOtherNormals || engine::Distance(normal, faceNormal) > 1e-3f;
  EXPECT_TRUE(roughHasOtherNormals);
  // Duplicates left by split triangles belong to no face and keep a zero normal.
  for (const MeshSide which : {MeshSide::Positive, MeshSide::Negative}) {
    const SlicedSide& side = smooth.side(which);
    ASSERT_FALSE(side.triangles.empty());
    // Going through the indices and not through the normals leaves out the vertices that no
    // triangle uses.
    for (const int index : side.triangles)
      EXPECT_NEAR(engine::Distance(side.normals[static_cast<std::size_t>(index)], faceNormal), 0,
                  1e-5f);
  }
}

// Random meshes whose positions repeat often (0 and -0 included), with planes through some of
// their vertices and every combination of options.
TEST(SlicesMetadataTest, IndexedSearchGivesTheScansResult) {
  // The fixed seed makes a failing round come back on the next run, so its number is enough to
  // find it.
  std::mt19937 random(20261223);
  // -0 and 0 compare equal but differ in their bits, so an index that hashes the bits as they are
  // would miss matches that the scan finds.
  const std::array<float, 6> grid{-1.0f, -0.5f, -0.0f, 0.0f, 0.5f, 1.0f};
  std::uniform_int_distribution<std::size_t> onGrid(0, grid.size() - 1);
  std::uniform_real_distribution<float> anywhere(-1, 1);
  // The four options are read from the low bits of the round, so all 16 combinations come up,
  // three times each.
  for (int round = 0; round < 48; ++round) {
    SCOPED_TRACE(round);
    const int vertexCount = 20 + round * 7;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    for (int i = 0; i < vertexCount; ++i) {
      // One vertex in three is placed freely and the rest fall on 125 distinct grid places, so
      // larger meshes are bound to hold duplicates.
      if (i % 3 == 0)
        vertices.emplace_back(anywhere(random), anywhere(random), anywhere(random));
      else
        vertices.emplace_back(grid[onGrid(random)], grid[onGrid(random)], grid[onGrid(random)]);
      // Vertices at the same place still get different normals and uvs, so choosing another
      // duplicate than the scan does can show in the result.
      normals.emplace_back(anywhere(random), anywhere(random), anywhere(random));
      uvs.emplace_back(anywhere(random), anywhere(random));
    }
    std::uniform_int_distribution<int> anyVertex(0, vertexCount - 1);
    // There are as many triangles as vertices. Their corners are drawn independently, so a
    // triangle may name the same vertex twice.
    std::vector<int> triangles(static_cast<std::size_t>(vertexCount) * 3);
    for (int& index : triangles)
      index = anyVertex(random);
    auto mesh = MeshOf(vertices, triangles, uvs);
    mesh->set_normals(normals);

    // Even rounds fix y at 1, so the normal cannot be zero even when both grid values are.
    const Vector3 normal = round % 2 == 0
                               ? Vector3(grid[onGrid(random)], 1, grid[onGrid(random)])
                               : Vector3(anywhere(random), anywhere(random), anywhere(random));
    const Plane plane(normal, vertices[static_cast<std::size_t>(anyVertex(random))]);
    const bool solid = round & 1, reverse = round & 2, share = round & 4, smooth = round & 8;
    SlicesMetadata indexed(plane, mesh, solid, reverse, share, smooth);
    // This constructor takes sides that were cut beforehand, here by the same cutting code with
    // the plain scan in place of the index.
    SlicesMetadata scanned(
        plane, mesh, CutMesh<bench::LinearScanSearch>(plane, *mesh, solid, reverse, share, smooth));
    // Guards against two empty cuts that would agree without testing anything.
    ASSERT_FALSE(scanned.pointsAlongPlane().empty());
    EXPECT_EQ(indexed.pointsAlongPlane(), scanned.pointsAlongPlane());
    for (const MeshSide which : {MeshSide::Positive, MeshSide::Negative}) {
      // Equality is exact, with no tolerance, because the search only decides which vertex is
      // found and the arithmetic is the same. The order of vertices and triangles has to match
      // too.
      EXPECT_EQ(indexed.side(which).vertices, scanned.side(which).vertices);
      EXPECT_EQ(indexed.side(which).triangles, scanned.side(which).triangles);
      EXPECT_EQ(indexed.side(which).normals, scanned.side(which).normals);
      EXPECT_EQ(indexed.side(which).uvs, scanned.side(which).uvs);
    }
  }
}

}  // namespace
}  // namespace flockguard::test
