/*
 * Checks how a canvas blends colours and converts them to 8 bits, then how shapes are filled on
 * it: partial coverage, soft edges, clipping and gradients. The fill tests that draw use a canvas
 * one row high and a vertical edge, so alpha depends on x alone. Pixel x has its centre at x +
 * 0.5, and the expected alphas follow from how far that centre lies from the edge.
 */
#include "apps/artgen/canvas.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "apps/artgen/fill.h"

namespace flockguard::artgen {
namespace {

constexpr glm::vec4 kWhite{1, 1, 1, 1};

// A half-plane whose edge is the vertical line x = `edgeX`, covering the smaller x.
Shape LeftOf(float edgeX) {
  // The other three sides lie 50 units out, far beyond the canvases used here, so they don't
  // affect any pixel.
  return Shape::Polygon({{-50, -50}, {edgeX, -50}, {edgeX, 50}, {-50, 50}});
}

TEST(CanvasTest, BlendingLaysColourOverWhatIsThere) {
  Canvas canvas(2, 1, {0, 0, 0});
  canvas.Blend(0, 0, kWhite, 0.5f);
  canvas.Blend(1, 0, {0, 0, 0, 1}, 1);
  canvas.Blend(1, 0, kWhite, 0.5f);
  // Half of white over nothing stays white, half seen; over opaque black it is a grey.
  EXPECT_EQ(canvas.Pixel(0, 0), glm::vec4(1, 1, 1, 0.5f));
  // Each colour channel is 0.5 * 1 + 0.5 * 0 = 0.5, and alpha is 0.5 + 1 * (1 - 0.5) = 1.
  EXPECT_EQ(canvas.Pixel(1, 0), glm::vec4(0.5f, 0.5f, 0.5f, 1));
  // 0.5 * 255 = 127.5 rounds up to 128.
  EXPECT_EQ(canvas.ToRgba8(), (std::vector<std::uint8_t>{255, 255, 255, 128, 128, 128, 128, 255}));
}

TEST(CanvasTest, ClearPixelsCarryTheMatteAndPointsOutsideAreIgnored) {
  Canvas canvas(2, 2, {0.2f, 0.4f, 1});
  canvas.Blend(-1, 0, kWhite, 1);
  // Rows run from 0 to 1, so y = 2 is the first one outside.
  canvas.Blend(0, 2, kWhite, 1);
  canvas.Blend(1, 1, kWhite, 0.001f);  // too little to show in 8 bits
  const std::vector<std::uint8_t> bytes = canvas.ToRgba8();
  for (int pixel = 0; pixel < 4; ++pixel) {
    SCOPED_TRACE(pixel);
    // The matte in 8 bits is 0.2 * 255 = 51, 0.4 * 255 = 102 and 255. Pixel (1, 1) matches as
    // well, since its alpha of 0.001 * 255 = 0.255 rounds to 0.
    EXPECT_EQ(bytes[pixel * 4 + 0], 51);
    EXPECT_EQ(bytes[pixel * 4 + 1], 102);
    EXPECT_EQ(bytes[pixel * 4 + 2], 255);
    EXPECT_EQ(bytes[pixel * 4 + 3], 0);
  }
  EXPECT_THROW(Canvas(0, 4, {1, 1, 1}), std::invalid_argument);
}

TEST(FillTest, EdgesCoverThePixelsTheyCrossInPart) {
  struct Case {
    float edgeX;
    std::vector<float> alphas;
  };
  // An edge at 2 lies 0.5 from the centres of pixels 1 and 2, so their alphas mirror each other
  // and add up to 1.
  const std::vector<Case> cases = {
      {1.5f, {1, 0.5f, 0, 0}},             // through the middle of pixel 1
      {2.0f, {1, 5.0f / 6, 1.0f / 6, 0}},  // on the grid: smoothed across both sides
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edgeX);
    Canvas canvas(4, 1, {1, 1, 1});
    Fill(canvas, LeftOf(c.edgeX), Solid(kWhite));
    for (int x = 0; x < 4; ++x)
      EXPECT_NEAR(canvas.Pixel(x, 0).a, c.alphas[x], 1e-5f) << x;
  }
}

TEST(FillTest, SoftEdgesRampSmoothlyAcrossTheirWidth) {
  Canvas canvas(21, 1, {1, 1, 1});
  // The ramp of width 8 is centred on the edge and runs from 6.5 to 14.5. Pixel 6, centred on 6.5,
  // is the last full one, pixel 10 sits on the edge at one half, and pixel 14 is the first clear
  // one.
  Fill(canvas, LeftOf(10.5f), Solid(kWhite), 8);
  for (int x = 0; x <= 6; ++x)
    EXPECT_NEAR(canvas.Pixel(x, 0).a, 1, 1e-5f) << x;
  for (int x = 7; x <= 13; ++x)
    EXPECT_LT(canvas.Pixel(x, 0).a, canvas.Pixel(x - 1, 0).a) << x;
  EXPECT_NEAR(canvas.Pixel(10, 0).a, 0.5f, 1e-4f);
  for (int x = 14; x < 21; ++x)
    EXPECT_EQ(canvas.Pixel(x, 0).a, 0) << x;
}

TEST(FillTest, AClipKeepsTheFillWithinItsAntiAliasedEdge) {
  Canvas canvas(8, 1, {1, 1, 1});
  // The filled shape ends at 100, off the canvas even with its softness of 6, so the clip at 3.5
  // alone shapes the result. It passes through the centre of pixel 3, and its edge stays sharp.
  FillWithin(canvas, LeftOf(3.5f), LeftOf(100), Solid(kWhite), 6);
  EXPECT_NEAR(canvas.Pixel(2, 0).a, 1, 1e-5f);
  EXPECT_NEAR(canvas.Pixel(3, 0).a, 0.5f, 1e-5f);
  EXPECT_EQ(canvas.Pixel(4, 0).a, 0);
}

TEST(FillTest, AVerticalGradientMixesBetweenItsEndsAndHoldsBeyondThem) {
  const Paint paint = VerticalGradient(10, {1, 1, 1, 1}, 20, {0, 0.5f, 0, 1});
  EXPECT_EQ(paint({0, 0}), glm::vec4(1, 1, 1, 1));
  // y = 15 is halfway from 10 to 20: red is (1 + 0) / 2 = 0.5 and green (1 + 0.5) / 2 = 0.75. The
  // x of 7 plays no part.
  EXPECT_EQ(paint({7, 15}), glm::vec4(0.5f, 0.75f, 0.5f, 1));
  EXPECT_EQ(paint({0, 30}), glm::vec4(0, 0.5f, 0, 1));
}

}  // namespace
}  // namespace flockguard::artgen
