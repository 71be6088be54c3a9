#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "apps/artgen/picture_recipe.h"
#include "apps/artgen/png_writer.h"
#include "tests/apps/artgen/decoded_png.h"

namespace flockguard::artgen {
namespace {

enum class Kind { Glyph, Tintable, Portrait };

struct Expected {
  int width;
  int height;
  Kind kind;
  // A point well inside the picture's white. For glyphs, the way out from there (a step of one
  // pixel) crosses the glyph's edge squarely.
  int insideX;
  int insideY;
  int outX = 0;
  int outY = 0;
};

const std::map<std::string, Expected>& ExpectedPictures() {
  static const std::map<std::string, Expected> pictures = {
      {"icon_hand", {256, 256, Kind::Glyph, 114, 80, 0, -1}},         // up the middle finger
      {"icon_laser", {256, 256, Kind::Glyph, 200, 112, 1, 0}},        // along the beam
      {"icon_scale_plus", {256, 256, Kind::Glyph, 128, 40, 0, -1}},   // out of the frame
      {"icon_scale_minus", {256, 256, Kind::Glyph, 128, 40, 0, -1}},  // out of the frame
      {"icon_mine", {256, 256, Kind::Glyph, 128, 130, 0, -1}},        // up through the lamp
      {"hand_hint", {256, 256, Kind::Glyph, 104, 100, 0, -1}},        // up the finger
      {"icon_star", {256, 256, Kind::Glyph, 128, 80, 0, -1}},         // up the top point
      {"icon_coin", {256, 256, Kind::Glyph, 128, 46, 0, -1}},         // out past the rim ring
      {"icon_gear", {256, 256, Kind::Glyph, 128, 44, 0, -1}},         // up the top tooth
      {"icon_check", {256, 256, Kind::Glyph, 66, 132, -1, 0}},        // off the short stroke
      {"icon_flag", {256, 256, Kind::Glyph, 80, 190, -1, 0}},         // off the pole
      {"icon_lock", {256, 256, Kind::Glyph, 70, 170, -1, 0}},         // off the body
      {"button_round", {256, 256, Kind::Tintable, 128, 128}},
      {"button_outline", {256, 256, Kind::Tintable, 128, 8}},
      {"bar_back", {512, 128, Kind::Tintable, 256, 64}},
      {"slider_fill", {256, 32, Kind::Tintable, 128, 16}},
      {"circle", {64, 64, Kind::Tintable, 32, 32}},
      {"panel", {480, 512, Kind::Tintable, 240, 256}},
      {"button_wide", {384, 128, Kind::Tintable, 192, 64}},
      {"dot", {96, 96, Kind::Tintable, 48, 48}},
      // The skins' pictures are white in the left eye.
      {"skin_sunny", {256, 256, Kind::Portrait, 100, 124}},
      {"skin_mint", {256, 256, Kind::Portrait, 100, 124}},
      {"skin_berry", {256, 256, Kind::Portrait, 100, 124}},
      {"skin_sky", {256, 256, Kind::Portrait, 100, 124}},
      {"skin_pumpkin", {256, 256, Kind::Portrait, 100, 124}},
      {"skin_royal", {256, 256, Kind::Portrait, 100, 124}},
      {"skin_snowy", {256, 256, Kind::Portrait, 100, 124}},
      {"skin_night", {256, 256, Kind::Portrait, 100, 124}},
  };
  return pictures;
}

// Every picture decoded from the bytes the tool writes, drawn once for all the tests.
const std::map<std::string, DecodedPng>& Decoded() {
  static const std::map<std::string, DecodedPng> decoded = [] {
    std::map<std::string, DecodedPng> pictures;
    for (const PictureRecipe& recipe : InterfacePictures())
      pictures.emplace(recipe.name, DecodedPng(EncodePng(recipe.Render())));
    return pictures;
  }();
  return decoded;
}

float Luminance(const DecodedPng& png, int x, int y) {
  return (0.3f * png.At(x, y, 0) + 0.59f * png.At(x, y, 1) + 0.11f * png.At(x, y, 2)) / 255.0f;
}

bool IsWhite(const DecodedPng& png, int x, int y) {
  return png.Alpha(x, y) == 255 && Luminance(png, x, y) >= 0.85f;
}

TEST(InterfacePicturesTest, TheGameGetsEachPictureOnceAtItsSize) {
  std::set<std::string> names;
  for (const PictureRecipe& recipe : InterfacePictures()) {
    SCOPED_TRACE(recipe.name);
    EXPECT_TRUE(names.insert(recipe.name).second) << "drawn twice";
    const auto expected = ExpectedPictures().find(recipe.name);
    ASSERT_NE(expected, ExpectedPictures().end()) << "not a picture the game uses";
    const DecodedPng& png = Decoded().at(recipe.name);
    EXPECT_EQ(png.width(), expected->second.width);
    EXPECT_EQ(png.height(), expected->second.height);
    EXPECT_EQ(png.channelsInFile(), 4);
  }
  for (const auto& [name, expected] : ExpectedPictures())
    EXPECT_EQ(names.count(name), 1u) << name << " is missing";
}

TEST(InterfacePicturesTest, NothingTouchesTheBorderAndTheInsideIsOpaqueWhite) {
  for (const auto& [name, png] : Decoded()) {
    SCOPED_TRACE(name);
    // Sampling clamped to the edge would smear any colour on the border across the screen.
    for (int x = 0; x < png.width(); ++x) {
      ASSERT_EQ(png.Alpha(x, 0), 0) << "top, x " << x;
      ASSERT_EQ(png.Alpha(x, png.height() - 1), 0) << "bottom, x " << x;
    }
    for (int y = 0; y < png.height(); ++y) {
      ASSERT_EQ(png.Alpha(0, y), 0) << "left, y " << y;
      ASSERT_EQ(png.Alpha(png.width() - 1, y), 0) << "right, y " << y;
    }
    const Expected& expected = ExpectedPictures().at(name);
    EXPECT_TRUE(IsWhite(png, expected.insideX, expected.insideY));
  }
}

TEST(InterfacePicturesTest, EdgesAreAntiAliased) {
  for (const auto& [name, png] : Decoded()) {
    SCOPED_TRACE(name);
    int partial = 0;
    for (int y = 0; y < png.height(); ++y) {
      for (int x = 0; x < png.width(); ++x) {
        const int alpha = png.Alpha(x, y);
        if (alpha > 0 && alpha < 255) ++partial;
        // A hard edge goes from nothing to everything between neighbours.
        if (x > 0) {
          ASSERT_LT(std::abs(alpha - png.Alpha(x - 1, y)), 255) << x << ", " << y;
        }
        if (y > 0) {
          ASSERT_LT(std::abs(alpha - png.Alpha(x, y - 1)), 255) << x << ", " << y;
        }
      }
    }
    // At the least a pixel's worth of ramp all along the shortest outline the picture could have.
    EXPECT_GE(partial, 2 * (png.width() + png.height()) / 4);
  }
}

TEST(InterfacePicturesTest, GlyphsAreWhiteInASoftDarkOutline) {
  for (const auto& [name, png] : Decoded()) {
    const Expected& expected = ExpectedPictures().at(name);
    if (expected.kind != Kind::Glyph) continue;
    SCOPED_TRACE(name);
    // Walk out until the picture is clear, noting the last white and the darkest after it.
    int x = expected.insideX, y = expected.insideY, steps = 0, lastWhite = -1, darkest = 255;
    for (; png.Alpha(x, y) > 12; x += expected.outX, y += expected.outY, ++steps) {
      if (IsWhite(png, x, y)) {
        lastWhite = steps;
        darkest = 255;
      } else if (png.Alpha(x, y) > 200) {
        darkest = std::min(darkest, png.At(x, y, 0));
      }
    }
    ASSERT_GE(lastWhite, 0);
    EXPECT_LE(darkest, 0.3f * 255) << "no dark outline beyond the white, " << steps << " steps out";
    EXPECT_LE(steps - lastWhite, 14) << "the outline is too thick to be an outline";
    EXPECT_GE(steps - lastWhite, 7) << "the outline is too thin to read on a light button";
  }
}

TEST(InterfacePicturesTest, TintablePicturesAreGreyAndWhiteToTheirEdges) {
  for (const auto& [name, png] : Decoded()) {
    if (ExpectedPictures().at(name).kind != Kind::Tintable) continue;
    SCOPED_TRACE(name);
    for (int y = 0; y < png.height(); ++y) {
      for (int x = 0; x < png.width(); ++x) {
        // Grey keeps a tint's hue; white under the clear pixels keeps filtered edges from
        // darkening.
        ASSERT_LE(std::abs(png.At(x, y, 0) - png.At(x, y, 1)), 1) << x << ", " << y;
        ASSERT_LE(std::abs(png.At(x, y, 0) - png.At(x, y, 2)), 1) << x << ", " << y;
        if (png.Alpha(x, y) == 0) {
          ASSERT_EQ(png.At(x, y, 0), 255) << x << ", " << y;
        }
      }
    }
  }
}

TEST(InterfacePicturesTest, EachSkinPictureShowsItsWalkersBodyColour) {
  // The body colours of the skins' materials (content/materials/skin_*.json; sunny wears the
  // walker's own).
  const std::map<std::string, unsigned> bodies = {
      {"skin_sunny", 0xFFD166}, {"skin_mint", 0xCDF5E4},    {"skin_berry", 0xF5A3C7},
      {"skin_sky", 0x5FA8E8},   {"skin_pumpkin", 0xF28C28}, {"skin_royal", 0x9A74E0},
      {"skin_snowy", 0xF2F4F7}, {"skin_night", 0x3B3F58}};
  for (const auto& [name, rgb] : bodies) {
    SCOPED_TRACE(name);
    const DecodedPng& png = Decoded().at(name);
    // The middle of the body, below the head.
    ASSERT_EQ(png.Alpha(128, 204), 255);
    EXPECT_NEAR(png.At(128, 204, 0), (rgb >> 16) & 0xFF, 1);
    EXPECT_NEAR(png.At(128, 204, 1), (rgb >> 8) & 0xFF, 1);
    EXPECT_NEAR(png.At(128, 204, 2), rgb & 0xFF, 1);
  }
}

TEST(InterfacePicturesTest, TheRoundButtonShadesDownwardsAndInsideItsRim) {
  const DecodedPng& button = Decoded().at("button_round");
  EXPECT_GT(Luminance(button, 128, 40), Luminance(button, 128, 200)) << "lighter at the top";
  EXPECT_EQ(button.Alpha(128, 246), 255);
  EXPECT_LT(Luminance(button, 128, 246), Luminance(button, 128, 200) - 0.08f)
      << "shadowed just inside the foot of the rim";
  EXPECT_LT(Luminance(button, 128, 246), Luminance(button, 128, 9)) << "deepest at the foot";
}

TEST(InterfacePicturesTest, TheButtonFrameIsARingOfTheButtonsOwnShape) {
  const DecodedPng& button = Decoded().at("button_round");
  const DecodedPng& frame = Decoded().at("button_outline");
  EXPECT_EQ(frame.Alpha(128, 128), 0) << "the button shows through the middle";
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 256; ++x) {
      ASSERT_LE(frame.Alpha(x, y), button.Alpha(x, y) + 1) << x << ", " << y;
      // Along the outer edge the two match, so the frame sits flush on the button.
      if (button.Alpha(x, y) < 255) {
        ASSERT_NEAR(frame.Alpha(x, y), button.Alpha(x, y), 1) << x << ", " << y;
      }
    }
  }
}

TEST(InterfacePicturesTest, TheParticleDiscFadesOutFromItsMiddle) {
  const DecodedPng& disc = Decoded().at("circle");
  EXPECT_EQ(disc.Alpha(32, 32), 255);
  std::set<int> levels;
  for (int x = 33; x < 64; ++x) {
    EXPECT_LE(disc.Alpha(x, 32), disc.Alpha(x - 1, 32)) << x;
    levels.insert(disc.Alpha(x, 32));
  }
  EXPECT_GE(levels.size(), 15u) << "a soft fade, not a rim";
}

// The rounded boards keep straight full sides, so that they stretch cleanly, and clear corners
// as round as their radius.
TEST(InterfacePicturesTest, BoardsHaveStraightSidesAndRoundCorners) {
  struct Board {
    std::string name;
    int cornerRadius;
  };
  for (const Board& board :
       std::vector<Board>{{"panel", 44}, {"button_wide", 60}, {"bar_back", 46}}) {
    SCOPED_TRACE(board.name);
    const DecodedPng& png = Decoded().at(board.name);
    const int w = png.width(), h = png.height();
    // Three pixels in from the middle of each side the face is solid.
    EXPECT_EQ(png.Alpha(w / 2, 4), 255);
    EXPECT_EQ(png.Alpha(w / 2, h - 5), 255);
    EXPECT_EQ(png.Alpha(4, h / 2), 255);
    EXPECT_EQ(png.Alpha(w - 5, h / 2), 255);
    // Along the diagonal, a round corner leaves about 0.29 of its radius clear.
    const int clear = board.cornerRadius / 4;
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{1 + clear, 1 + clear},
                                                               {w - 2 - clear, 1 + clear},
                                                               {1 + clear, h - 2 - clear},
                                                               {w - 2 - clear, h - 2 - clear}}) {
      EXPECT_EQ(png.Alpha(x, y), 0) << "corner pixel " << x << ", " << y;
    }
    const int solid = board.cornerRadius / 3 + 3;
    EXPECT_EQ(png.Alpha(2 + solid, 2 + solid), 255) << "the corner is cut too deep";
  }
}

// How many separate stretches of a glyph's light body a circle round `centre` crosses; a circle
// wholly within the body crosses one.
int BodyArcsAround(const DecodedPng& png, float centreX, float centreY, float radius) {
  constexpr int kSamples = 720;
  std::vector<bool> body;
  for (int i = 0; i < kSamples; ++i) {
    const float angle = 6.2831853f * static_cast<float>(i) / kSamples;
    const int x = static_cast<int>(centreX + radius * std::sin(angle));
    const int y = static_cast<int>(centreY - radius * std::cos(angle));
    // The shaded facet keeps the body well above the outline's dark.
    body.push_back(png.Alpha(x, y) > 200 && Luminance(png, x, y) > 0.5f);
  }
  if (std::all_of(body.begin(), body.end(), [](bool in) { return in; })) return 1;
  int arcs = 0;
  for (int i = 0; i < kSamples; ++i) {
    if (body[i] && !body[(i + kSamples - 1) % kSamples]) ++arcs;
  }
  return arcs;
}

TEST(InterfacePicturesTest, TheStarGearAndCoinHaveTheirOutlines) {
  struct Count {
    std::string name;
    float centreX, centreY, radius;
    int arcs;
  };
  for (const Count& count : std::vector<Count>{
           {"icon_star", 128, 136, 76, 5},  // through the five points
           {"icon_gear", 128, 128, 86, 8},  // through the eight teeth
           {"icon_gear", 128, 128, 16, 0},  // inside the hole
           {"icon_coin", 128, 128, 80, 1},  // between the rim ring and the edge
       }) {
    SCOPED_TRACE(count.name + " at radius " + std::to_string(count.radius));
    EXPECT_EQ(BodyArcsAround(Decoded().at(count.name), count.centreX, count.centreY, count.radius),
              count.arcs);
  }
}

TEST(InterfacePicturesTest, TheSameRecipeMakesTheSameBytes) {
  for (const PictureRecipe& recipe : InterfacePictures()) {
    SCOPED_TRACE(recipe.name);
    EXPECT_EQ(EncodePng(recipe.Render()), EncodePng(recipe.Render()));
  }
}

}  // namespace
}  // namespace flockguard::artgen
