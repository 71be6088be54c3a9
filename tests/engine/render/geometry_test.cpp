/*
 * Checks the geometry beneath rendering: boxes, the built-in shapes and the Mesh class. The box
 * tests use small numbers that can be worked out by hand. The shape tests run over each built-in
 * and check its size, its per-vertex data and the direction its triangles face. The mesh tests
 * cover refused input, recalculated data and copies, starting from a single triangle.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/log/log.h"
#include "engine/math/bounds.h"
#include "engine/render/mesh.h"
#include "engine/render/primitives.h"
#include "tests/support/engine/log_capture.h"

namespace engine {
namespace {

TEST(BoundsTest, EncapsulateContainsIntersect) {
  // The second argument is the full size, so the box reaches from -1 to 1.
  Bounds box(Vector3(0), Vector3(2));
  EXPECT_EQ(box.min(), Vector3(-1));
  // Only x has to grow, from [-1, 1] to [-1, 3], which moves the centre to x = 1 and leaves y and
  // z alone.
  box.Encapsulate(Vector3(3, 0, 0));
  EXPECT_EQ(box.max(), Vector3(3, 1, 1));
  EXPECT_EQ(box.center, Vector3(1, 0, 0));
  EXPECT_TRUE(box.Contains({3, 1, 1}));  // the surface is inside
  EXPECT_FALSE(box.Contains({3.01f, 0, 0}));

  struct Case {
    Vector3 center, size;
    bool intersects;
  };
  // A box of width 4 around x = 5 starts at 3, exactly where the other ends, and touching counts.
  // Around 5.1 it starts at 3.1 and misses.
  const Case cases[] = {{{5, 0, 0}, {4, 1, 1}, true},  // touching at x = 3
                        {{5.1f, 0, 0}, {4, 1, 1}, false},
                        {{1, 0, 0}, {0.1f, 0.1f, 0.1f}, true},  // inside
                        {{1, 3, 0}, {1, 1, 1}, false}};
  for (const Case& c : cases)
    EXPECT_EQ(box.Intersects(Bounds(c.center, c.size)), c.intersects) << c.center.x;
}

TEST(BoundsTest, IntersectRayGivesEntryDistance) {
  const Bounds box(Vector3(0, 0, 10), Vector3(2));
  float distance = -1;
  ASSERT_TRUE(box.IntersectRay(Ray({0, 0, 0}, {0, 0, 1}), distance));
  // The box spans z from 9 to 11, so the ray enters at 9.
  EXPECT_FLOAT_EQ(distance, 9);
  // The box lies behind the start of this ray. The next ray runs at y = 2, above the top of the
  // box at 1.
  EXPECT_FALSE(box.IntersectRay(Ray({0, 0, 0}, {0, 0, -1}), distance));
  EXPECT_FALSE(box.IntersectRay(Ray({0, 2, 0}, {0, 0, 1}), distance));
  ASSERT_TRUE(box.IntersectRay(Ray({0, 0, 10}, {1, 0, 0}), distance));
  // A ray that starts inside the box has already entered it, so the distance is 0 and not the way
  // to the far side.
  EXPECT_FLOAT_EQ(distance, 0);
}

struct PrimitiveCase {
  PrimitiveType type;
  // The expected size of the bounds; a flat shape has 0 on one axis.
  Vector3 size;
};

class PrimitiveTest : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(PrimitiveTest, SizeAndOutwardFacingClockwiseTriangles) {
  const auto mesh = Primitives::Get(GetParam().type);
  const Vector3 size = mesh->bounds().size();
  for (int axis = 0; axis < 3; ++axis)
    EXPECT_NEAR(size[axis], GetParam().size[axis], 1e-4f) << "axis " << axis;
  EXPECT_NEAR(glm::length(mesh->bounds().center), 0, 1e-4f);
  // Normals, uv and tangents are per vertex and must match the vertices one to one.
  ASSERT_EQ(mesh->normals().size(), mesh->vertexCount());
  ASSERT_EQ(mesh->uv().size(), mesh->vertexCount());
  ASSERT_EQ(mesh->tangents().size(), mesh->vertexCount());
  const std::vector<int> indices = mesh->triangles();
  ASSERT_FALSE(indices.empty());
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    const Vector3 a = mesh->vertices()[static_cast<std::size_t>(indices[i])];
    const Vector3 b = mesh->vertices()[static_cast<std::size_t>(indices[i + 1])];
    const Vector3 c = mesh->vertices()[static_cast<std::size_t>(indices[i + 2])];
    // Points to the side from which a, b, c appear clockwise. For (0,0,0), (0,1,0), (1,0,0) it is
    // (0,0,-1).
    const Vector3 face = glm::cross(b - a, c - a);
    // A triangle without area has no direction to test.
    if (glm::length(face) < 1e-8f) continue;  // the poles of a sphere
    const Vector3 stored = mesh->normals()[static_cast<std::size_t>(indices[i])];
    // The winding agrees with the normals, and both point away from the centre (all shapes
    // here are convex or flat).
    ASSERT_GT(glm::dot(face, stored), 0) << "triangle " << i / 3;
    const Vector3 centroid = (a + b + c) / 3.0f;
    // The flat shapes pass through the centre, so there the dot product would be 0 and say
    // nothing.
    if (GetParam().type != PrimitiveType::Plane && GetParam().type != PrimitiveType::Quad) {
      ASSERT_GT(glm::dot(face, centroid), 0) << "triangle " << i / 3;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Builtins, PrimitiveTest,
                         ::testing::Values(PrimitiveCase{PrimitiveType::Cube, {1, 1, 1}},
                                           PrimitiveCase{PrimitiveType::Sphere, {1, 1, 1}},
                                           PrimitiveCase{PrimitiveType::Capsule, {1, 2, 1}},
                                           PrimitiveCase{PrimitiveType::Cylinder, {1, 2, 1}},
                                           PrimitiveCase{PrimitiveType::Plane, {10, 0, 10}},
                                           PrimitiveCase{PrimitiveType::Quad, {1, 1, 0}}));

TEST(PrimitiveTest, QuadFacesACameraLookingAlongZ) {
  const auto quad = Primitives::Get(PrimitiveType::Quad);
  for (const Vector3& n : quad->normals())
    EXPECT_EQ(n, Vector3(0, 0, -1));
}

// Clockwise when seen from -z. The name matters, because the test of refused input looks for it in
// the log.
std::shared_ptr<Mesh> Triangle() {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "tri";
  mesh->set_vertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
  mesh->set_triangles({0, 1, 2});
  return mesh;
}

TEST(MeshTest, RefusedInputLeavesTheMeshAsItWas) {
  // Must exist before the calls below, so that it catches their errors.
  LogCapture log;
  auto mesh = Triangle();
  const std::uint64_t version = mesh->version();
  // Only indices 0 to 2 exist. The next two calls fail for an index count that is not a multiple
  // of 3 and for one normal given to three vertices.
  mesh->set_triangles({0, 1, 3});
  mesh->set_triangles({0, 1});
  mesh->set_normals({{0, 0, 1}});
  mesh->set_vertices({{0, 0, 0}, {1, 1, 1}});  // triangles use vertex 2
  mesh->SetTriangles({0, 1, 2}, 1);            // no such sub-mesh
  EXPECT_EQ(log.Count(LogLevel::Error, "Mesh 'tri'"), 5);
  EXPECT_EQ(mesh->triangles(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(mesh->vertexCount(), 3u);
  EXPECT_TRUE(mesh->normals().empty());
  // An unchanged version tells those who watch the mesh that there is nothing to update.
  EXPECT_EQ(mesh->version(), version);
}

TEST(MeshTest, RecalculationsAndSubMeshes) {
  auto mesh = Triangle();
  mesh->RecalculateNormals();
  ASSERT_EQ(mesh->normals().size(), 3u);
  EXPECT_EQ(mesh->normals()[0], Vector3(0, 0, -1));  // clockwise from -z
  // The first three vertices stay, so the existing triangle remains valid, and the fourth serves
  // the second sub-mesh below.
  mesh->set_vertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {4, 4, 4}});
  EXPECT_EQ(mesh->normals().size(), 4u);  // resized with the vertices
  mesh->RecalculateBounds();
  EXPECT_EQ(mesh->bounds().max(), Vector3(4));
  mesh->set_subMeshCount(2);
  mesh->SetTriangles({3, 1, 2}, 1);
  // triangles() joins the sub-meshes in order, while GetTriangles returns just one of them.
  EXPECT_EQ(mesh->triangles(), (std::vector<int>{0, 1, 2, 3, 1, 2}));
  EXPECT_EQ(mesh->GetTriangles(1), (std::vector<int>{3, 1, 2}));

  // The tangents follow the direction in which u grows. From vertex 0 to vertex 2 both x and u go
  // from 0 to 1, so the tangent is +x.
  mesh->set_uv({{0, 0}, {0, 1}, {1, 0}, {1, 1}});
  mesh->RecalculateTangents();
  ASSERT_EQ(mesh->tangents().size(), 4u);
  EXPECT_NEAR(mesh->tangents()[0].x, 1, 1e-5f);  // u runs along +x
}

TEST(MeshTest, CopyIsIndependent) {
  auto mesh = Triangle();
  Mesh copy(*mesh);
  copy.set_vertices({{0, 0, 0}, {0, 2, 0}, {2, 0, 0}});
  // The copy has its own vertices: the original keeps its 1 where the copy now has 2.
  EXPECT_EQ(mesh->vertices()[1], Vector3(0, 1, 0));
  EXPECT_EQ(copy.triangles(), mesh->triangles());
}

}  // namespace
}  // namespace engine
