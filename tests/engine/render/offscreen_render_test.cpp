#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/fog.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/render_settings.h"
#include "engine/render/screenshot.h"
#include "engine/render/skybox.h"
#include "tests/support/engine/world_fixture.h"

namespace engine {
namespace {

// Draws through a real GLES context without a display (SDL's offscreen driver over EGL).
class OffscreenRenderTest : public test::WorldTest {
 protected:
  OffscreenRenderTest() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    display = std::make_unique<Display>(world);
    RenderSettings::set_ambientLight({0.2f, 0.2f, 0.2f, 1});
    GameObject& eye = GameObject::Create("Main Camera");
    eye.set_tag("MainCamera");
    eye.transform().set_position({0, 0, -5});
    camera = &eye.AddComponent<Camera>();
    camera->backgroundColor = {0, 0, 0.2f, 1};
    GameObject& sun = GameObject::Create("Sun");
    sun.transform().set_forward({0, 0, 1});  // shines along +z, onto the cube's front
    sun.AddComponent<Light>().intensity = 0.5f;
  }

  // The colour at a world point's pixel, 0 to 255 per channel.
  glm::ivec4 PixelAt(const Vector3& point) {
    const Vector3 screen = camera->WorldToScreenPoint(point);
    return PixelAtScreen(static_cast<int>(screen.x), static_cast<int>(screen.y));
  }
  glm::ivec4 PixelAtScreen(int x, int y) {
    int w = 0, h = 0;
    const auto pixels = display->ReadPixels(w, h);
    if (x < 0 || y < 0 || x >= w || y >= h) {
      ADD_FAILURE() << "pixel (" << x << ", " << y << ") is outside the " << w << "x" << h
                    << " picture";
      return glm::ivec4(-1);
    }
    const std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) *
        4;
    return {pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
  }

  std::unique_ptr<Display> display;
  Camera* camera = nullptr;
};

void ExpectColour(const glm::ivec4& actual, const glm::ivec3& expected, const char* what) {
  for (int c = 0; c < 3; ++c)
    EXPECT_NEAR(actual[c], expected[c], 4) << what << " channel " << c;
}

TEST_F(OffscreenRenderTest, LitOpaqueTransparentAndLineDrawWhereTheyShould) {
  GameObject& cube = Primitives::CreatePrimitive(PrimitiveType::Cube);
  cube.GetComponent<MeshRenderer>()->material()->color = colors::red;

  GameObject& glass = Primitives::CreatePrimitive(PrimitiveType::Quad);
  glass.transform().set_position({0.9f, 0, -1});
  glass.transform().set_localScale({1.2f, 1.2f, 1});
  auto glassMaterial = glass.GetComponent<MeshRenderer>()->material();
  glassMaterial->color = {0, 0, 1, 0.5f};
  glassMaterial->lit = false;
  glassMaterial->renderMode = RenderMode::Transparent;

  GameObject& wire = GameObject::Create("Wire");
  auto& line = wire.AddComponent<LineRenderer>();
  line.SetPositions({{-2, -1.5f, 0}, {2, -1.5f, 0}});
  line.set_widthMultiplier(0.2f);
  line.material()->color = colors::green;

  Step();
  EXPECT_GE(display->lastFrame().drawCalls, 3);
  // Lit front face: red times (ambient 0.2 + light 0.5). A culled front would show the unlit
  // back face (0.2), an unlit draw full red.
  ExpectColour(PixelAt({-0.25f, 0.25f, -0.5f}), {179, 0, 0}, "cube");
  // Half-blue glass over the cube and over the background.
  ExpectColour(PixelAt({0.4f, 0, -1}), {89, 0, 128}, "glass over cube");
  ExpectColour(PixelAt({1.2f, 0.4f, -1}), {0, 0, 153}, "glass over background");
  ExpectColour(PixelAt({-1.5f, -1.5f, 0}), {0, 255, 0}, "line");
  ExpectColour(PixelAt({-1.5f, -1.8f, 0}), {0, 0, 51}, "below the line");
  ExpectColour(PixelAtScreen(5, 5), {0, 0, 51}, "background");
}

// A level floor: a unit cube scaled under a moved parent, running from under the camera to far
// ahead. Seen from high above, from low behind, and close to its near end, where its centre is
// out of the picture.
TEST_F(OffscreenRenderTest, LongFloorIsDrawnWholeFromSteepShallowAndCloseViews) {
  GameObject& floor = GameObject::Create("Floor");
  floor.transform().set_position({0, -0.5f, 18});
  GameObject& look = Primitives::CreatePrimitive(PrimitiveType::Cube);
  look.transform().SetParent(&floor.transform(), false);
  look.transform().set_localScale({12, 1, 48});  // top face at y = 0, z from -6 to 42
  auto floorMaterial = look.GetComponent<MeshRenderer>()->material();
  floorMaterial->color = colors::green;
  floorMaterial->lit = false;

  auto inPicture = [&](const Vector3& point) {
    const Vector3 viewport = camera->WorldToViewportPoint(point);
    return viewport.z > 0 && viewport.x >= 0 && viewport.x < 1 && viewport.y >= 0 && viewport.y < 1;
  };
  struct View {
    const char* name;
    Vector3 eye, target;
    int sidePointsAtLeast;  // the close view sees neither side edge
  };
  for (const View& view :
       {View{"steep", {0, 30, 10}, {0, 0, 18}, 15}, View{"shallow", {0, 9, -11}, {0, 0, 6}, 12},
        View{"close", {0, 8, -2}, {0, 0, 2}, 0}}) {
    SCOPED_TRACE(view.name);
    camera->transform().set_position(view.eye);
    camera->transform().LookAt(view.target);
    Step();
    int floorSeen = 0, besideSeen = 0;
    for (float z = -5.5f; z < 42; z += 2) {
      const std::string where = "floor at z " + std::to_string(z);
      if (const Vector3 on(0, 0, z); inPicture(on)) {
        ExpectColour(PixelAt(on), {0, 255, 0}, where.c_str());
        ++floorSeen;
      }
      if (const Vector3 beside(6.5f, 0, z); inPicture(beside)) {
        ExpectColour(PixelAt(beside), {0, 0, 51}, ("beside the " + where).c_str());
        ++besideSeen;
      }
    }
    EXPECT_GE(floorSeen, 4);
    EXPECT_GE(besideSeen, view.sidePointsAtLeast);
    // Every view here looks down onto the floor right at the bottom edge.
    int w = 0, h = 0;
    display->ReadPixels(w, h);
    ExpectColour(PixelAtScreen(w / 2, 0), {0, 255, 0}, "bottom edge of the picture");
  }
}

TEST_F(OffscreenRenderTest, ScreenshotsAreWrittenAtTheRequestedFrameAndFailuresKept) {
  Primitives::CreatePrimitive(PrimitiveType::Sphere);
  // Named per process: runs of this test side by side must not remove each other's file.
  const auto file = std::filesystem::temp_directory_path() /
                    ("fg_render_shot_" + std::to_string(::getpid()) + ".png");
  const std::string unwritable = (file.parent_path() / "fg_no_such_folder" / "shot.png").string();
  std::filesystem::remove(file);
  ASSERT_TRUE(Screenshot::SaveAtFrame(file.string(), 3));
  ASSERT_TRUE(Screenshot::SaveAtFrame(unwritable, 2));
  Step(2);
  EXPECT_FALSE(std::filesystem::exists(file));
  ASSERT_EQ(display->failedScreenshots().size(), 1u);
  EXPECT_EQ(display->failedScreenshots()[0].path, unwritable);
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "Screenshot '" + unwritable + "': cannot write the file: No such file"));
  ASSERT_EQ(display->pendingScreenshots().size(), 1u);
  Step();
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_GT(std::filesystem::file_size(file), 100u);
  EXPECT_TRUE(display->pendingScreenshots().empty());
  EXPECT_EQ(display->failedScreenshots().size(), 1u);
  std::filesystem::remove(file);
}

// Unlit white squares at several distances from the eye, under fog from 4 to 8 units: the near
// one keeps its colour, the far one takes the fog's, those between blend by their distance.
TEST_F(OffscreenRenderTest, LinearFogBlendsByDistanceFromTheEye) {
  Fog& fog = camera->gameObject().AddComponent<Fog>();
  fog.color = {0, 0.6f, 0.2f, 1};
  fog.startDistance = 4;
  fog.endDistance = 8;
  struct Case {
    const char* name;
    Vector3 at;
    float clear;  // share of the square's own colour left
  } const cases[] = {
      // Distances from the eye at (0, 0, -5); clear = (8 - distance) / 4, clamped.
      {"before the start", {-0.6f, 0.6f, -2}, 1},     // 3.118
      {"a little in", {0.9f, 1.5f, 0}, 0.676f},       // 5.297 (0.75 along the view axis)
      {"over half way", {-0.9f, -1.5f, 1}, 0.4375f},  // 6.250 (0.5 along the view axis)
      {"past the end", {0.6f, -0.6f, 5}, 0},          // 10.036
  };
  for (const Case& c : cases) {
    GameObject& square = Primitives::CreatePrimitive(PrimitiveType::Quad);
    square.transform().set_position(c.at);
    square.transform().set_localScale({0.5f, 0.5f, 1});
    square.GetComponent<MeshRenderer>()->material()->lit = false;
  }
  Step();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The blend goes by the distance to the very point, not along the view axis: the squares
    // stand off the axis, where the two differ.
    const Vector3 expected = Lerp(Vector3(fog.color), Vector3(1), c.clear) * 255.0f;
    ExpectColour(PixelAt(c.at), glm::ivec3(glm::round(expected)), c.name);
  }
  // The background is no surface: the fog leaves it as it is.
  ExpectColour(PixelAtScreen(5, 5), {0, 0, 51}, "background");

  fog.set_enabled(false);
  Step();
  ExpectColour(PixelAt(cases[3].at), {255, 255, 255}, "far square without the fog");
}

// Looking level, the middle row of the picture is the horizon; with a 60 degree field of view
// the top and bottom rows look 30 degrees up and down, half way (sin 30) to the zenith and nadir.
TEST_F(OffscreenRenderTest, ASkyboxFillsWhatNothingCoversWithItsGradient) {
  Skybox& sky = camera->gameObject().AddComponent<Skybox>();
  sky.topColor = {0, 0, 1, 1};
  sky.horizonColor = {1, 1, 1, 1};
  sky.bottomColor = {0, 0, 0, 1};
  camera->clearFlags = CameraClearFlags::Skybox;
  GameObject& cube = Primitives::CreatePrimitive(PrimitiveType::Cube);
  cube.GetComponent<MeshRenderer>()->material()->color = colors::red;
  cube.GetComponent<MeshRenderer>()->material()->lit = false;
  Step();
  int w = 0, h = 0;
  display->ReadPixels(w, h);
  ExpectColour(PixelAtScreen(2, h / 2), {255, 255, 255}, "horizon");
  ExpectColour(PixelAtScreen(w / 2, h - 1), {128, 128, 255}, "top row");
  ExpectColour(PixelAtScreen(w / 2, 0), {128, 128, 128}, "bottom row");
  ExpectColour(PixelAt({0, 0, -0.5f}), {255, 0, 0}, "the cube in front of the sky");

  // Without a skybox to draw, the camera clears to its background colour.
  sky.set_enabled(false);
  Step();
  ExpectColour(PixelAtScreen(w / 2, h - 1), {0, 0, 51}, "top row without the sky");
}

}  // namespace
}  // namespace engine
