#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/render_world.h"
#include "engine/render/screen.h"
#include "tests/support/engine/world_fixture.h"

namespace engine {
namespace {

using RenderComponentsTest = test::WorldTest;

TEST_F(RenderComponentsTest, MaterialIsCopiedOnFirstWriteAccess) {
  auto shared = std::make_shared<Material>();
  shared->color = colors::red;
  GameObject& a = Primitives::CreatePrimitive(PrimitiveType::Cube);
  GameObject& b = Primitives::CreatePrimitive(PrimitiveType::Cube);
  auto& ra = *a.GetComponent<MeshRenderer>();
  auto& rb = *b.GetComponent<MeshRenderer>();
  ra.set_sharedMaterial(shared);
  rb.set_sharedMaterial(shared);

  std::shared_ptr<Material> own = ra.material();
  EXPECT_NE(own, shared);
  EXPECT_EQ(own->color, colors::red);
  own->color = colors::blue;
  EXPECT_EQ(ra.material(), own);  // made once
  EXPECT_EQ(ra.sharedMaterial(), own);
  EXPECT_EQ(shared->color, colors::red);
  EXPECT_EQ(rb.sharedMaterial(), shared);
  // Assigning a shared material again drops the copy.
  ra.set_sharedMaterial(shared);
  EXPECT_NE(ra.material(), own);
}

TEST_F(RenderComponentsTest, MeshFilterCopiesTheSharedMeshOnFirstAccess) {
  GameObject& a = Primitives::CreatePrimitive(PrimitiveType::Cube);
  auto& filter = *a.GetComponent<MeshFilter>();
  EXPECT_EQ(filter.sharedMesh(), Primitives::Get(PrimitiveType::Cube));
  auto own = filter.mesh();
  EXPECT_NE(own, Primitives::Get(PrimitiveType::Cube));
  own->set_vertices(std::vector<Vector3>(own->vertexCount(), Vector3(0)));
  EXPECT_EQ(Primitives::Get(PrimitiveType::Cube)->bounds().size(), Vector3(1));
}

TEST_F(RenderComponentsTest, RendererBoundsFollowTheTransform) {
  GameObject& cube = Primitives::CreatePrimitive(PrimitiveType::Cube);
  cube.transform().set_position({3, 0, 0});
  cube.transform().set_localScale({2, 1, 1});
  cube.transform().set_eulerAngles({0, 90, 0});
  const Bounds bounds = cube.GetComponent<MeshRenderer>()->bounds();
  EXPECT_NEAR(bounds.center.x, 3, 1e-5f);
  EXPECT_NEAR(bounds.size().x, 1, 1e-5f);
  EXPECT_NEAR(bounds.size().z, 2, 1e-5f);
}

class VisibilityProbe : public Behaviour {
  FG_REFLECTED(VisibilityProbe, Behaviour)

 public:
  void OnBecameVisible() override { events.push_back("visible"); }
  void OnBecameInvisible() override { events.push_back("invisible"); }
  std::vector<std::string> events;
};
FG_DEFINE_TYPE(VisibilityProbe) {}

TEST_F(RenderComponentsTest, VisibilityCallbacksWhenEnteringAndLeavingTheView) {
  RenderWorld render(world);
  GameObject& eye = GameObject::Create("Camera");
  eye.AddComponent<Camera>();
  eye.transform().set_position({0, 0, -10});
  GameObject& cube = Primitives::CreatePrimitive(PrimitiveType::Cube);
  auto& probe = cube.AddComponent<VisibilityProbe>();
  cube.transform().set_position({0, 0, -20});  // behind the camera
  Step();
  EXPECT_TRUE(probe.events.empty());
  cube.transform().set_position({0, 0, 0});
  Step();
  EXPECT_EQ(probe.events, (std::vector<std::string>{"visible"}));
  EXPECT_TRUE(cube.GetComponent<MeshRenderer>()->isVisible());
  Step(3);
  EXPECT_EQ(probe.events.size(), 1u);          // only on change
  cube.transform().set_position({100, 0, 0});  // off to the side
  Step();
  EXPECT_EQ(probe.events, (std::vector<std::string>{"visible", "invisible"}));
  cube.transform().set_position({0, 0, 0});
  Step();
  cube.GetComponent<MeshRenderer>()->set_enabled(false);
  EXPECT_EQ(probe.events.back(), "invisible");
  EXPECT_EQ(probe.events.size(), 4u);
  // No camera, nothing seen.
  cube.GetComponent<MeshRenderer>()->set_enabled(true);
  eye.SetActive(false);
  Step();
  EXPECT_EQ(probe.events.size(), 4u);
}

}  // namespace
}  // namespace engine
