/*
 * Checks the components that draw an object: how they share materials and meshes, the box a
 * renderer reports, and the callbacks for coming into and out of view. Materials and meshes are
 * shared until a component is asked for its own, which makes one copy and keeps it. The bounds
 * tests ask for a box, change something it depends on and compare the next box with one computed
 * afresh. The visibility test lets a RenderWorld follow a cube while the world is stepped.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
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

  // material() is the call that makes the copy; sharedMaterial() only returns what is in use, as
  // the checks below show.
  std::shared_ptr<Material> own = ra.material();
  EXPECT_NE(own, shared);
  EXPECT_EQ(own->color, colors::red);
  own->color = colors::blue;
  EXPECT_EQ(ra.material(), own);  // made once
  // From here the copy takes the place of the shared one in this renderer, while rb still uses the
  // original.
  EXPECT_EQ(ra.sharedMaterial(), own);
  EXPECT_EQ(shared->color, colors::red);
  EXPECT_EQ(rb.sharedMaterial(), shared);
  // Assigning a shared material again drops the copy.
  ra.set_sharedMaterial(shared);
  // The copy was dropped, so this call makes a new one from the shared material.
  EXPECT_NE(ra.material(), own);
}

TEST_F(RenderComponentsTest, MeshFilterCopiesTheSharedMeshOnFirstAccess) {
  GameObject& a = Primitives::CreatePrimitive(PrimitiveType::Cube);
  auto& filter = *a.GetComponent<MeshFilter>();
  EXPECT_EQ(filter.sharedMesh(), Primitives::Get(PrimitiveType::Cube));
  auto own = filter.mesh();
  EXPECT_NE(own, Primitives::Get(PrimitiveType::Cube));
  // Flattens every vertex of the copy to the origin. The count stays the same, so the triangles
  // still refer to existing vertices.
  own->set_vertices(std::vector<Vector3>(own->vertexCount(), Vector3(0)));
  // The built-in cube serves every cube primitive, so an edit that leaked into it would change
  // them all.
  EXPECT_EQ(Primitives::Get(PrimitiveType::Cube)->bounds().size(), Vector3(1));
}

TEST_F(RenderComponentsTest, RendererBoundsFollowTheTransform) {
  GameObject& cube = Primitives::CreatePrimitive(PrimitiveType::Cube);
  cube.transform().set_position({3, 0, 0});
  cube.transform().set_localScale({2, 1, 1});
  // The quarter turn about y swaps the x and z sides: the local size of 2 by 1 by 1 becomes 1 by 1
  // by 2 in the world.
  cube.transform().set_eulerAngles({0, 90, 0});
  const Bounds bounds = cube.GetComponent<MeshRenderer>()->bounds();
  EXPECT_NEAR(bounds.center.x, 3, 1e-5f);
  EXPECT_NEAR(bounds.size().x, 1, 1e-5f);
  EXPECT_NEAR(bounds.size().z, 2, 1e-5f);
}

// A renderer's box asked once, then something it is made of changes: the next box must be the
// one made from scratch.
struct BoundsChange {
  const char* name;
  // A plain function pointer, so the lambdas below cannot capture anything and get the objects as
  // arguments.
  void (*change)(GameObject& cube, GameObject& parent);
};

class RendererBoundsChangeTest : public test::WorldTest,
                                 public ::testing::WithParamInterface<BoundsChange> {};

TEST_P(RendererBoundsChangeTest, TheBoxIsTheOneOfWhatTheRendererIsNow) {
  GameObject& parent = GameObject::Create("Parent");
  GameObject& cube = Primitives::CreatePrimitive(PrimitiveType::Cube);
  cube.transform().SetParent(&parent.transform());
  // Has to come before the first box. Otherwise the copy would be made inside the change, and the
  // case would test a swap of meshes rather than an edit in place.
  cube.GetComponent<MeshFilter>()->mesh();  // its own copy from now on, edited in place
  const auto& renderer = *cube.GetComponent<MeshRenderer>();
  // Asking once gives the renderer the chance to remember a box that the change must then make
  // stale.
  const Bounds before = renderer.bounds();
  GetParam().change(cube, parent);
  // Null once the filter is destroyed; the expected box is then a point at the object's position.
  const Mesh* mesh = renderer.mesh();
  const Bounds fresh = mesh == nullptr
                           ? Bounds(cube.transform().position(), Vector3(0))
                           : TransformBounds(mesh->bounds(), cube.transform().localToWorldMatrix());
  const Bounds after = renderer.bounds();
  EXPECT_EQ(after.center, fresh.center);
  EXPECT_EQ(after.extents, fresh.extents);
  // Guards the test itself: if the box did not move, a stale box would pass the two checks above.
  EXPECT_FALSE(after.center == before.center && after.extents == before.extents)
      << "the change left the box as it was; the case shows nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, RendererBoundsChangeTest,
    ::testing::Values(BoundsChange{"TheParentMoves",
                                   [](GameObject&, GameObject& parent) {
                                     // Only the parent's transform is touched, so the cube's
                                     // renderer has to notice a change further up the hierarchy.
                                     parent.transform().set_position({4, 0, 0});
                                   }},
                      BoundsChange{"TheParentScales",
                                   [](GameObject&, GameObject& parent) {
                                     parent.transform().set_localScale({1, 3, 1});
                                   }},
                      BoundsChange{"AnotherMeshIsAssigned",
                                   [](GameObject& cube, GameObject&) {
                                     // The capsule is 2 high and the cube 1, so the boxes differ.
                                     cube.GetComponent<MeshFilter>()->set_sharedMesh(
                                         Primitives::Get(PrimitiveType::Capsule));
                                   }},
                      BoundsChange{"TheOwnMeshGetsNewBounds",
                                   [](GameObject& cube, GameObject&) {
                                     // Returns the copy the test made earlier, so the filter keeps
                                     // the same mesh and only its contents change.
                                     auto mesh = cube.GetComponent<MeshFilter>()->mesh();
                                     std::vector<Vector3> vertices(mesh->vertexCount(), Vector3(0));
                                     // One corner at 5 and the rest at the origin give a box with
                                     // centre 2.5 and size 5 on each axis.
                                     vertices.front() = Vector3(5, 5, 5);
                                     mesh->set_vertices(vertices);
                                     mesh->RecalculateBounds();
                                   }},
                      BoundsChange{"TheFilterIsDestroyed",
                                   [](GameObject& cube, GameObject&) {
                                     DestroyImmediate(cube.GetComponent<MeshFilter>());
                                     // The move shows that the empty box follows the transform
                                     // too.
                                     cube.transform().set_position({0, 2, 0});
                                   }}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Records the visibility callbacks in the order they arrive, so the test can check both their
// number and their sequence.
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
  // The camera looks along +z, so the cube at z = -20 is behind it and the one at 0 is 10 in
  // front.
  eye.transform().set_position({0, 0, -10});
  GameObject& cube = Primitives::CreatePrimitive(PrimitiveType::Cube);
  auto& probe = cube.AddComponent<VisibilityProbe>();
  cube.transform().set_position({0, 0, -20});  // behind the camera
  Step();
  // An object that starts out of view gets no "invisible" call, since nothing has changed for it.
  EXPECT_TRUE(probe.events.empty());
  cube.transform().set_position({0, 0, 0});
  Step();
  EXPECT_EQ(probe.events, (std::vector<std::string>{"visible"}));
  EXPECT_TRUE(cube.GetComponent<MeshRenderer>()->isVisible());
  Step(3);
  EXPECT_EQ(probe.events.size(), 1u);          // only on change
  // At a distance of 10 the view reaches about 10 * tan(30°) * 1080 / 1920 = 3.2 to each side, so
  // 100 is far outside.
  cube.transform().set_position({100, 0, 0});  // off to the side
  Step();
  EXPECT_EQ(probe.events, (std::vector<std::string>{"visible", "invisible"}));
  cube.transform().set_position({0, 0, 0});
  Step();
  cube.GetComponent<MeshRenderer>()->set_enabled(false);
  // No Step comes between: disabling the renderer reports the change at once.
  EXPECT_EQ(probe.events.back(), "invisible");
  // The sequence is visible, invisible, visible, invisible.
  EXPECT_EQ(probe.events.size(), 4u);
  // No camera, nothing seen.
  cube.GetComponent<MeshRenderer>()->set_enabled(true);
  // The renderer is enabled again and the cube is still in front, so only the missing camera keeps
  // a fifth event from arriving.
  eye.SetActive(false);
  Step();
  EXPECT_EQ(probe.events.size(), 4u);
}

}  // namespace
}  // namespace engine
