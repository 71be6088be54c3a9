// The blade: its trail ring of the last frames, and the cut of a sliceable object it has passed
// through along the plane it swept.
#include "game/hazards/lighsaber.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "game/slicing/sliceable.h"
#include "tests/support/engine/world_fixture.h"
#include "tests/support/game/slice_geometry.h"

namespace flockguard::test {
namespace {

using engine::Vector3;

class LighsaberTest : public engine::test::WorldTest {
 protected:
  LighsaberTest() {
    engine::GameObject& blade = engine::GameObject::Create("Blade");
    tip = &engine::GameObject::Create("Tip");
    base = &engine::GameObject::Create("Base");
    trail = &engine::GameObject::Create("Trail");
    trail->AddComponent<engine::MeshFilter>();
    saber = &blade.AddComponent<Lighsaber>();
    saber->tip = tip;
    saber->base = base;
    saber->meshParent = trail;
  }

  void Place(const Vector3& tipAt, const Vector3& baseAt) {
    tip->transform().set_position(tipAt);
    base->transform().set_position(baseAt);
  }

  engine::PhysicsWorld physics{world};
  engine::GameObject* tip = nullptr;
  engine::GameObject* base = nullptr;
  engine::GameObject* trail = nullptr;
  Lighsaber* saber = nullptr;
};

TEST_F(LighsaberTest, TrailIsARingOfTheLastThreeFrames) {
  Place({0, 1, 0}, {0, 0, 0});
  Step();
  const auto& mesh = trail->GetComponent<engine::MeshFilter>()->sharedMesh();
  ASSERT_EQ(mesh, saber->trailMesh());
  ASSERT_EQ(mesh->vertexCount(), 36u);

  // Frames 2, 3 and 4 move the blade along x; frame 4 overwrites the first slot.
  for (int frame = 2; frame <= 4; ++frame) {
    Place({static_cast<float>(frame), 1, 0}, {static_cast<float>(frame), 0, 0});
    Step();
  }
  ASSERT_EQ(mesh->vertexCount(), 36u);
  std::vector<int> identity(36);
  for (int i = 0; i < 36; ++i)
    identity[static_cast<std::size_t>(i)] = i;
  EXPECT_EQ(mesh->triangles(), identity);
  const Vector3 b{4, 0, 0}, t{4, 1, 0}, pt{3, 1, 0}, pb{3, 0, 0};
  const std::vector<Vector3> expected{b, t, pt, b, pt, t, pt, b, pb, pt, pb, b};
  EXPECT_EQ(std::vector<Vector3>(mesh->vertices().begin(), mesh->vertices().begin() + 12),
            expected);
  // Slot 3 still shows the move from frame 2 to frame 3.
  EXPECT_EQ(mesh->vertices()[24], Vector3(3, 0, 0));
  EXPECT_EQ(mesh->vertices()[26], Vector3(2, 1, 0));
}

TEST_F(LighsaberTest, PassingThroughCutsAlongTheSweptPlaneAndPushesTheLowerPiece) {
  engine::GameObject& crate = engine::GameObject::Create("Crate");
  crate.transform().set_position({0, 5, 0});
  crate.AddComponent<engine::MeshFilter>().set_sharedMesh(UnitCube());
  crate.AddComponent<engine::MeshRenderer>();
  engine::BoxCollider& box = crate.AddComponent<engine::BoxCollider>();
  crate.AddComponent<Sliceable>();
  Step();

  // A level blade 0.1 above the crate's centre sweeping along +x.
  Place({-2, 5.1f, 1}, {-2, 5.1f, -1});
  saber->OnTriggerEnter(box);
  Place({2, 5.1f, 1}, {2, 5.1f, -1});
  saber->OnTriggerExit(box);
  engine::GameObject* upper = world.Find("Crate_positive");
  engine::GameObject* lower = world.Find("Crate_negative");
  ASSERT_NE(upper, nullptr);
  ASSERT_NE(lower, nullptr);
  for (const Vector3& v : upper->GetComponent<engine::MeshFilter>()->sharedMesh()->vertices())
    EXPECT_GE(v.y, 0.1f - 1e-5f);
  for (const Vector3& v : lower->GetComponent<engine::MeshFilter>()->sharedMesh()->vertices())
    EXPECT_LE(v.y, 0.1f + 1e-5f);
  // The swept normal points down; the push is that normal plus 3 up, on a body of mass 1.
  EXPECT_NEAR(engine::Distance(lower->GetComponent<engine::Rigidbody>()->velocity(), {0, 2, 0}), 0,
              1e-4f);
  EXPECT_EQ(upper->GetComponent<engine::Rigidbody>()->velocity(), engine::vec3::zero);

  Step();
  EXPECT_EQ(world.Find("Crate"), nullptr);
}

}  // namespace
}  // namespace flockguard::test
