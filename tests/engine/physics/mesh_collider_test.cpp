/*
 * Builds colliders from raw points and indices and checks both good input and input the collider
 * can't use. The hull tests take loose corners, once on a falling body and once with points that
 * enclose nothing. The triangle mesh tests pass vertices with an index list, check that a refused
 * list changes nothing, then let a ball land on the result. Errors and warnings are read back
 * through the fixture's log.
 */
#include <gtest/gtest.h>

#include "engine/physics/mesh_collider.h"
#include "engine/physics/triangle_mesh_collider.h"
#include "physics_fixture.h"

namespace engine::test {
namespace {

using MeshColliderTest = PhysicsTest;

// A wedge cut off a 1 m cube by the plane x + y = 1: its corners, as a slicer would give them.
std::vector<Vector3> CutPiece() {
  return {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {0, 1, 1}};
}

TEST_F(MeshColliderTest, ACutPieceFallsAndRestsOnTheGround) {
  Ground();
  GameObject& piece = world.CreateGameObject("Piece");
  piece.transform().set_position(Vector3(0, 2, 0));
  auto& hull = piece.AddComponent<MeshCollider>();
  hull.set_vertices(CutPiece());
  piece.AddComponent<Rigidbody>();
  piece.AddComponent<ContactLog>();
  EXPECT_FALSE(hull.isDegenerate());
  Step(180);
  // Exactly one entry also means the piece never left the ground and struck it again while
  // settling.
  EXPECT_EQ(CountOf(events, "Piece.OnCollisionEnter(Ground)"), 1);
  // Its flat face down: the lowest corner sits on the ground.
  float lowest = 1e9f;
  // The corners go through the piece's transform, so the lowest is found whichever way it has
  // turned.
  for (const Vector3& corner : CutPiece())
    lowest = std::min(lowest, piece.transform().TransformPoint(corner).y);
  EXPECT_NEAR(lowest, 0, 0.03f);
}

TEST_F(MeshColliderTest, PointsWithoutVolumeFallBackToASmallBoxWithAWarning) {
  GameObject& sheet = world.CreateGameObject("Sheet");
  auto& hull = sheet.AddComponent<MeshCollider>();
  hull.set_vertices({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}});  // all on y = 0
  EXPECT_TRUE(hull.isDegenerate());
  EXPECT_GE(log.Count(LogLevel::Warning, "'Sheet'"), 1);
  EXPECT_EQ(physics.OverlapSphere(Vector3(0.5f, 0, 0.5f), 0.05f).size(), 1u);
  const Bounds bounds = hull.bounds();
  EXPECT_NEAR(bounds.center.x, 0.5f, 1e-4f);
  EXPECT_LE(bounds.extents.y, 0.011f);
}

TEST_F(MeshColliderTest, ABadTriangleMeshIsRefusedAndTheOldOneKept) {
  GameObject& floor = world.CreateGameObject("Floor");
  auto& mesh = floor.AddComponent<TriangleMeshCollider>();
  ASSERT_TRUE(mesh.SetMesh({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}}, {0, 2, 1}));
  // Two indices make no whole triangle; on the next line index 3 points past a list of one vertex.
  EXPECT_FALSE(mesh.SetMesh({{0, 0, 0}}, {0, 0}));
  EXPECT_FALSE(mesh.SetMesh({{0, 0, 0}}, {0, 0, 3}));
  EXPECT_EQ(log.Count(LogLevel::Error, "'Floor'"), 2);
  EXPECT_EQ(mesh.triangleCount(), 1u);
  // The ray comes down at x = 2, z = -1, inside the first triangle, so the old shape still
  // collides as well as being counted.
  EXPECT_TRUE(physics.Raycast(Vector3(2, 1, -1), Vector3(0, -1, 0)));
}

TEST_F(MeshColliderTest, BodiesRestOnATriangleMeshGround) {
  GameObject& floor = world.CreateGameObject("Floor");
  floor.AddComponent<TriangleMeshCollider>().SetMesh(
      {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}, {0, 2, 1, 0, 3, 2});
  // At x = z = 1 the ball comes down on the diagonal the two triangles share, where a gap would
  // let it through.
  GameObject& ball = Ball("Ball", Vector3(1, 2, 1), 0.5f);
  Step(120);
  EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.03f);
}

}  // namespace
}  // namespace engine::test
