// Cutting scene objects: the refusal of objects that cannot be cut, the two physical pieces and
// what they take from the original, and cutting a piece again.
#include "game/slicing/slicer.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "game/slicing/sliceable.h"
#include "tests/support/engine/world_fixture.h"
#include "tests/support/game/slice_geometry.h"

namespace flockguard::test {
namespace {

using engine::Plane;
using engine::Vector3;

class SlicerTest : public engine::test::WorldTest {
 protected:
  // A cube object named `name` that can be cut.
  engine::GameObject& Crate(const std::string& name = "Crate") {
    engine::GameObject& crate = engine::GameObject::Create(name);
    crate.AddComponent<engine::MeshFilter>().set_sharedMesh(UnitCube());
    // Two entries, though they are the same material, let the test see that a piece takes over the
    // whole list and not just the first.
    crate.AddComponent<engine::MeshRenderer>().set_sharedMaterials({material, material});
    crate.AddComponent<Sliceable>();
    return crate;
  }

  // Compared before and after a refused cut, this shows whether a half-made piece was left in the
  // scene.
  std::size_t ObjectCount() const { return world.activeScene().objectCount(); }

  engine::PhysicsWorld physics{world};
  std::shared_ptr<engine::Material> material = std::make_shared<engine::Material>();
};

// The cube reaches from -0.5 to 0.5 on each axis, so this plane cuts it into an upper and a lower
// half.
const Plane kMiddle(engine::vec3::up, engine::vec3::zero);

TEST_F(SlicerTest, ObjectWithoutSliceableIsRefusedAndNothingIsMade) {
  engine::GameObject& plain = engine::GameObject::Create("Rock");
  plain.AddComponent<engine::MeshFilter>().set_sharedMesh(UnitCube());
  const std::size_t before = ObjectCount();
  try {
    Slicer::Slice(kMiddle, plain);
    // Reached only if Slice returns without throwing; FAIL then ends the test.
    FAIL() << "a non-sliceable object was cut";
  } catch (const std::invalid_argument& error) {
    // The whole text is compared, so rewording the message in the slicer breaks this test.
    EXPECT_STREQ(error.what(),
                 "Cannot slice non sliceable object, add the sliceable script to the object or "
                 "inherit from sliceable to support slicing");
  }
  EXPECT_EQ(ObjectCount(), before);
}

TEST_F(SlicerTest, SliceableWithoutMeshIsRefusedByName) {
  engine::GameObject& hollow = engine::GameObject::Create("Hollow");
  int slices = 0;
  hollow.AddComponent<Sliceable>().onSlice.AddListener([&](const auto&) { ++slices; });
  const std::size_t before = ObjectCount();
  // The inner catch checks the text and throws the same exception on, so that EXPECT_THROW can
  // still check its type.
  EXPECT_THROW(
      {
        try {
          Slicer::Slice(kMiddle, hollow);
        } catch (const std::invalid_argument& error) {
          EXPECT_NE(std::string(error.what()).find("'Hollow'"), std::string::npos);
          throw;
        }
      },
      std::invalid_argument);
  EXPECT_EQ(ObjectCount(), before);
  // A refused cut must not tell the listeners of onSlice that anything was sliced.
  EXPECT_EQ(slices, 0);
}

TEST_F(SlicerTest, PiecesAreNamedPhysicalSliceableCopiesOfTheOriginal) {
  engine::GameObject& crate = Crate();
  crate.set_tag("Loot");
  // Position, rotation and scale all differ from the defaults, so a piece that failed to take one
  // of them would show.
  crate.transform().set_position({3, 1, -2});
  crate.transform().set_eulerAngles({0, 30, 0});
  crate.transform().set_localScale({2, 1, 1});
  Sliceable& original = *crate.GetComponent<Sliceable>();
  original.set_IsSolid(false);
  original.set_ReverseWireTriangles(true);
  original.set_UseGravity(true);
  // Unlike the three options above, this one and smoothing are expected to be off on the pieces
  // although the original has them on.
  original.set_ShareVertices(true);
  original.set_SmoothVertices(true);
  int slices = 0;
  original.onSlice.AddListener([&](const auto&) { ++slices; });

  // The plane is given in the space of the crate's mesh. The crate stands at height 1 and spans
  // 0.5 to 1.5 in the world, so a world plane at 0.1 would miss it, while in the mesh it cuts
  // between -0.5 and 0.5.
  const auto pieces = Slicer::Slice(Plane(engine::vec3::up, Vector3(0, 0.1f, 0)), crate);
  EXPECT_EQ(slices, 1);
  ASSERT_NE(pieces[0], nullptr);
  ASSERT_NE(pieces[1], nullptr);
  // The order of the result is fixed: index 0 is the side the plane's normal points to, index 1
  // the other.
  EXPECT_EQ(pieces[0]->name(), "Crate_positive");
  EXPECT_EQ(pieces[1]->name(), "Crate_negative");

  for (const engine::GameObject* piece : pieces) {
    SCOPED_TRACE(piece->name());
    EXPECT_EQ(piece->transform().parent(), nullptr);
    EXPECT_EQ(piece->tag(), "Loot");
    EXPECT_EQ(piece->transform().position(), crate.transform().position());
    EXPECT_EQ(piece->transform().rotation(), crate.transform().rotation());
    EXPECT_EQ(piece->transform().localScale(), crate.transform().localScale());
    ASSERT_NE(piece->GetComponent<engine::MeshRenderer>(), nullptr);
    EXPECT_EQ(piece->GetComponent<engine::MeshRenderer>()->sharedMaterials().size(), 2u);
    EXPECT_EQ(piece->GetComponent<engine::MeshRenderer>()->sharedMaterials()[0], material);

    const Sliceable* copy = piece->GetComponent<Sliceable>();
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->IsSolid());
    EXPECT_TRUE(copy->ReverseWireTriangles());
    EXPECT_TRUE(copy->UseGravity());
    // The original had sharing and smoothing switched on; the copy does not take them over.
    EXPECT_FALSE(copy->ShareVertices());
    EXPECT_FALSE(copy->SmoothVertices());

    const auto& mesh = piece->GetComponent<engine::MeshFilter>()->sharedMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_FALSE(mesh->triangles().empty());
    const auto* collider = piece->GetComponent<engine::MeshCollider>();
    ASSERT_NE(collider, nullptr);
    // The collider is built from the piece's own cut mesh, not from the mesh of the whole crate.
    EXPECT_EQ(collider->vertices(), mesh->vertices());
    EXPECT_FALSE(collider->isDegenerate());
    ASSERT_NE(piece->GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_TRUE(piece->GetComponent<engine::Rigidbody>()->useGravity());
  }
  // The positive piece is the part above the plane.
  for (const Vector3& vertex :
       pieces[0]->GetComponent<engine::MeshFilter>()->sharedMesh()->vertices())
    EXPECT_GE(vertex.y, 0.1f - 1e-5f);
}

TEST_F(SlicerTest, PlaneThatMissesGivesOneWholeAndOneEmptyPiece) {
  engine::GameObject& crate = Crate();
  const auto pieces = Slicer::Slice(Plane(engine::vec3::up, Vector3(0, 5, 0)), crate);
  // The plane at height 5 lies above the cube, so everything is on the negative side. The positive
  // piece is still made, with a mesh that has no vertices, and callers get two objects either way.
  EXPECT_TRUE(pieces[0]->GetComponent<engine::MeshFilter>()->sharedMesh()->vertices().empty());
  // The whole cube is 6 faces of 2 triangles, which makes 36 indices.
  EXPECT_EQ(pieces[1]->GetComponent<engine::MeshFilter>()->sharedMesh()->triangles().size(), 36u);
}

TEST_F(SlicerTest, PieceCanBeCutAgain) {
  engine::GameObject& crate = Crate();
  const auto halves = Slicer::Slice(kMiddle, crate);
  // The second cut works on a piece as it came out of the first, which needs its mesh filter,
  // renderer and Sliceable. At x = 0.2 it leaves 0.2 to 0.5 on the positive side and -0.5 to 0.2
  // on the negative.
  const auto quarters = Slicer::Slice(Plane(engine::vec3::right, Vector3(0.2f, 0, 0)), *halves[0]);
  EXPECT_EQ(quarters[0]->name(), "Crate_positive_positive");
  // Cutting one half leaves the other under its old name.
  EXPECT_EQ(halves[1]->name(), "Crate_negative");
  EXPECT_EQ(quarters[1]->name(), "Crate_positive_negative");
  for (const engine::GameObject* quarter : quarters) {
    const auto& mesh = *quarter->GetComponent<engine::MeshFilter>()->sharedMesh();
    const SlicedSide side{mesh.vertices(), mesh.triangles(), mesh.uv(), mesh.normals()};
    // A closed block of the upper half: 0.3 or 0.7 wide.
    for (const auto& [edge, uses] : EdgeUses(side))
      EXPECT_EQ(uses, 2);
    const float width = quarter == quarters[0] ? 0.3f : 0.7f;
    // The helper returns six times the volume, signed by the winding, hence the absolute value.
    // The blocks are 0.5 high and 1 deep, so 0.9 is expected for the width 0.3 and 2.1 for 0.7.
    EXPECT_NEAR(std::abs(SignedVolume6(side)), 6 * 0.5f * width, 1e-4f);
    EXPECT_NE(quarter->GetComponent<Sliceable>(), nullptr);
  }
  // Two steps let the physics world take in the new bodies and colliders, so that a complaint
  // about them would reach the log.
  Step(2);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace flockguard::test
