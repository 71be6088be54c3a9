/*
 * Renders a small lit scene with a canvas on top into an offscreen window and compares chosen
 * pixels with colours worked out by hand from light, blending and layout. The fixture opens the
 * display, a step draws the frame, and Grab copies it into the buffer that Pixel indexes, so that
 * order must be kept. Scene points are found through the camera's projection, while interface
 * points are fixed pixels that hold only for a window 540 wide.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/assets/asset_database.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/render_settings.h"
#include "engine/ui/font.h"
#include "engine/ui/text.h"
#include "tests/support/engine/ui_fixture.h"

namespace engine {
namespace {

// A small scene and interface drawn offscreen, checked pixel by pixel.
class UiRenderTest : public test::WorldTest {
 protected:
  UiRenderTest() {
    // Must come before the display is made, since SDL picks its video driver when video starts.
    // The final 1 overwrites a value already in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    display = std::make_unique<Display>(world);
  }

  glm::ivec4 Pixel(int x, int y) const {
    // Rows of four-byte pixels, row 0 at the bottom: (150, 900) at width 540 starts at byte (900 *
    // 540 + 150) * 4 = 1944600. Coordinates must lie inside the grabbed frame.
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                            static_cast<std::size_t>(x)) *
                           4;
    return {pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
  }
  // The call also fills in width and height, which stay 0 until then.
  void Grab() { pixels = display->ReadPixels(width, height); }

  std::unique_ptr<Display> display;
  std::vector<std::uint8_t> pixels;
  int width = 0, height = 0;
};

TEST_F(UiRenderTest, SceneAndInterfaceDrawTogether) {
  AssetDatabase assets(FG_CONTENT_DIR);
  RenderSettings::set_ambientLight({0.2f, 0.2f, 0.2f, 1});
  GameObject& eye = GameObject::Create("Main Camera");
  eye.transform().set_position({0, 0, -5});
  auto& camera = eye.AddComponent<Camera>();
  camera.backgroundColor = colors::black;
  GameObject& sun = GameObject::Create("Sun");
  sun.transform().set_forward({0, 0, 1});
  // The light shines along +z, straight onto the cube face nearest the camera: ambient 0.2 plus
  // 0.5 gives 0.7, and 0.7 * 255 is the 179 expected below.
  sun.AddComponent<Light>().intensity = 0.5f;
  GameObject& cube = Primitives::CreatePrimitive(PrimitiveType::Cube);
  cube.GetComponent<MeshRenderer>()->material()->color = colors::red;
  GameObject& glass = Primitives::CreatePrimitive(PrimitiveType::Quad);
  glass.transform().set_position({0, 0.9f, -1});
  auto glassMaterial = glass.GetComponent<MeshRenderer>()->material();
  glassMaterial->color = {0, 1, 0, 0.5f};
  glassMaterial->renderMode = RenderMode::Transparent;
  // Unlit keeps the green at full strength, so half alpha over the lit red gives 179 / 2 = 89 red
  // and 255 / 2 = 128 green.
  glassMaterial->lit = false;
  GameObject& wire = GameObject::Create("Wire");
  auto& line = wire.AddComponent<LineRenderer>();
  line.SetPositions({{-2, -1.5f, 0}, {2, -1.5f, 0}});
  line.set_widthMultiplier(0.2f);
  line.material()->color = colors::blue;

  // The interface: a radial dial at the top-left, a caption at the bottom.
  GameObject& root = GameObject::Create("Canvas");
  root.AddComponent<RectTransform>();
  root.AddComponent<Canvas>();
  root.AddComponent<CanvasScaler>();
  GameObject& dial = GameObject::Create("Dial");
  dial.transform().SetParent(&root.transform(), false);
  auto& dialRect = dial.AddComponent<RectTransform>();
  dialRect.anchorMin = dialRect.anchorMax = dialRect.pivot = {0, 1};
  dialRect.sizeDelta = {400, 400};  // 200 px on the 540 x 960 window
  auto& image = dial.AddComponent<Image>();
  image.color = colors::yellow;
  image.type = ImageType::Filled;
  image.fillMethod = FillMethod::Radial360;
  image.fillOrigin = 2;  // from the top, clockwise: the right half at 0.5
  image.fillAmount = 0.5f;
  GameObject& caption = GameObject::Create("Caption");
  caption.transform().SetParent(&root.transform(), false);
  auto& captionRect = caption.AddComponent<RectTransform>();
  // Half scale makes this box 500 x 100 pixels centred on x 270, hence 20 to 520.
  captionRect.anchorMin = captionRect.anchorMax = {0.5f, 0};
  captionRect.pivot = {0.5f, 0};
  captionRect.sizeDelta = {1000, 200};
  auto& text = caption.AddComponent<Text>();
  text.font = assets.Load<Font>("fonts/DejaVuSans.ttf");
  ASSERT_TRUE(text.font);
  text.text = "Flock saved!";
  text.fontSize = 120;
  text.alignment = TextAnchor::MiddleCenter;
  text.color = colors::white;

  Step();
  Grab();
  ASSERT_EQ(width, 540);
  // Compares red, green and blue within 4 levels to absorb rounding; alpha is left out.
  auto expect = [&](int x, int y, glm::ivec3 colour, const char* what) {
    const glm::ivec4 got = Pixel(x, y);
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(got[c], colour[c], 4) << what << " at " << x << "," << y << " channel " << c;
  };
  auto screenOf = [&](Vector3 point) {
    const Vector3 s = camera.WorldToScreenPoint(point);
    return glm::ivec2(static_cast<int>(s.x), static_cast<int>(s.y));
  };
  const glm::ivec2 face = screenOf({-0.2f, -0.2f, -0.5f});
  expect(face.x, face.y, {179, 0, 0}, "lit cube");
  // From the camera at z -5, this point on the glass lines up with about (0.34, 0.47) on the
  // cube's front face, so both surfaces share the pixel.
  const glm::ivec2 overlap = screenOf({0.3f, 0.42f, -1});
  expect(overlap.x, overlap.y, {89, 128, 0}, "glass over cube");
  const glm::ivec2 onLine = screenOf({1, -1.5f, 0});
  expect(onLine.x, onLine.y, {0, 0, 255}, "line");
  // The dial covers x 0..200, y 760..960 with its centre at (100, 860).
  expect(150, 900, {255, 255, 0}, "dial, filled right half");
  // One sample above the dial's centre and one below, so a fill of only one quarter would fail.
  expect(150, 820, {255, 255, 0}, "dial, filled right half");
  expect(50, 900, {0, 0, 0}, "dial, empty left half");
  // The caption: white glyph pixels inside its box (x 20..520, y 0..100), none above it.
  int lit = 0;
  for (int y = 0; y < 100; ++y) {
    for (int x = 20; x < 520; ++x)
      lit += Pixel(x, y).g > 200 && Pixel(x, y).b > 200 ? 1 : 0;
  }
  EXPECT_GT(lit, 500);
  // An upper limit of half the box's 50000 pixels tells glyphs from a solid white block.
  EXPECT_LT(lit, 500 * 100 / 2);
  for (int x = 0; x < 540; x += 3)
    EXPECT_LT(Pixel(x, 110).b, 200) << "above the caption at " << x;
  // Two quads, the line, the dial and the text atlas: few draw calls.
  EXPECT_GE(display->lastFrame().drawCalls, 5);
  // Cube, glass, line, dial and text make five; the limit leaves room for one more.
  EXPECT_LE(display->lastFrame().drawCalls, 6);
}

}  // namespace
}  // namespace engine
