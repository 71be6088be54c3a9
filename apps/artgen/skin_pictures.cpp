/*
 * Paints each skin's picture from filled shapes, later ones covering earlier ones. SkinPictures
 * pairs a name and a body colour with an accessory function, and Skin wraps them in a recipe whose
 * draw step paints the walker first and the accessory on top. Outlined pieces go through
 * DrawPiece. Positions are fixed pixels of the picture, so moving the head means moving the hats
 * too.
 */
#include "apps/artgen/skin_pictures.h"

#include <functional>
#include <string>
#include <utility>

#include "apps/artgen/fill.h"
#include "apps/artgen/glyph.h"

namespace flockguard::artgen {
namespace {

// The same colours as the skins' materials, so a picture looks like the walker it sells.
glm::vec4 Colour(unsigned rgb) {
  // 0xFFD166 gives about 1.0, 0.82 and 0.4, with alpha 1.
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
          static_cast<float>((rgb >> 8) & 0xFF) / 255.0f, static_cast<float>(rgb & 0xFF) / 255.0f,
          1};
}

constexpr float kOutline = 8;

// A piece of the picture in its colour inside the glyphs' dark outline.
void DrawPiece(Canvas& canvas, const Shape& shape, const glm::vec4& colour) {
  // The grown copy goes down first, so only its outer 8 pixels stay visible around the colour.
  Fill(canvas, shape.Grown(kOutline), Solid({kGlyphInk, 0.92f}), 3);
  Fill(canvas, shape, Solid(colour));
}

// The top of a circle cut off flat at `cutY`: a cap's dome.
Shape Dome(glm::vec2 centre, float radius, float cutY) {
  // The box reaches from cutY - 2 * radius to cutY, and its extra pixel on each side keeps it from
  // trimming the circle there. For the cap (centre y 118, radius 60, cut 104) the dome runs from y
  // 58 to 104.
  return Shape::Circle(centre, radius) &
         Shape::RoundedBox({centre.x, cutY - radius}, {radius + 1, radius}, 0);
}

// Head and body of the walker, the body below the head, with big white eyes.
void DrawWalker(Canvas& canvas, const glm::vec4& body) {
  const Shape head = Shape::Circle({128, 132}, 54);
  const Shape trunk = Shape::RoundedBox({128, 196}, {52, 26}, 24);
  // Head and trunk share one shadow shape, so their overlap is not darkened twice.
  Fill(canvas, (head | trunk).Grown(kOutline).Moved({0, 7}), Solid({kGlyphInk, 0.35f}), 12);
  DrawPiece(canvas, trunk, body);
  // The head reaches down to y 186 and the trunk starts at 170, so drawing the head last puts its
  // outline across the body.
  DrawPiece(canvas, head, body);
  for (const float x : {106.0f, 150.0f}) {
    Fill(canvas, Shape::Circle({x, 128}, 16), Solid({kGlyphInk, 1}));
    Fill(canvas, Shape::Circle({x, 128}, 13), Solid(Colour(0xFFFFFF)));
    Fill(canvas, Shape::Circle({x + 2, 131}, 6), Solid({kGlyphInk, 1}));
  }
}

void DrawSprout(Canvas& canvas) {
  DrawPiece(canvas, Shape::Capsule({128, 80}, {128, 58}, 5), Colour(0x6B4A2B));
  DrawPiece(canvas,
            Shape::Capsule({124, 54}, {98, 42}, 11) | Shape::Capsule({132, 54}, {158, 42}, 11),
            Colour(0x3FA34D));
}

void DrawCap(Canvas& canvas) {
  DrawPiece(canvas, Dome({128, 118}, 60, 104), Colour(0x2A6FDB));
  DrawPiece(canvas, Shape::RoundedBox({128, 106}, {72, 9}, 8), Colour(0x2A6FDB));
  DrawPiece(canvas, Shape::Circle({128, 58}, 8), Colour(0xFFFFFF));
}

void DrawTopHat(Canvas& canvas) {
  DrawPiece(canvas, Shape::RoundedBox({128, 54}, {42, 30}, 6), Colour(0x1D1D24));
  DrawPiece(canvas, Shape::RoundedBox({128, 86}, {72, 8}, 7), Colour(0x1D1D24));
  Fill(canvas, Shape::RoundedBox({128, 74}, {42, 6}, 2), Solid(Colour(0xE5566F)));
}

void DrawStem(Canvas& canvas) {
  DrawPiece(canvas,
            Shape::Capsule({128, 82}, {136, 50}, 9) | Shape::Capsule({138, 62}, {164, 52}, 9),
            Colour(0x3FA34D));
}

void DrawCrown(Canvas& canvas) {
  // One joined shape gets one outline; drawn singly, the points would have dark lines between them
  // and the base.
  const Shape points = Shape::Polygon({{82, 82}, {94, 40}, {110, 82}}) |
                       Shape::Polygon({{112, 82}, {128, 30}, {144, 82}}) |
                       Shape::Polygon({{146, 82}, {162, 40}, {174, 82}});
  DrawPiece(canvas, points | Shape::RoundedBox({128, 84}, {50, 12}, 4), Colour(0xFFC94A));
  Fill(canvas, Shape::Circle({128, 84}, 7), Solid(Colour(0xE63946)));
}

void DrawBeanie(Canvas& canvas) {
  // Drawn before the dome, which covers the lower part: this circle ends at y 58 and the dome
  // starts at 52.
  DrawPiece(canvas, Shape::Circle({128, 44}, 14), Colour(0xFFFFFF));
  DrawPiece(canvas, Dome({128, 112}, 60, 98), Colour(0xE63946));
  DrawPiece(canvas, Shape::RoundedBox({128, 98}, {62, 11}, 10), Colour(0xFFFFFF));
}

void DrawHeadband(Canvas& canvas) {
  // The tails start at x 176, under the band's end at 184, so the band has to come after them.
  DrawPiece(canvas,
            Shape::Capsule({176, 100}, {206, 122}, 7) | Shape::Capsule({176, 100}, {210, 94}, 7),
            Colour(0xE63946));
  DrawPiece(canvas, Shape::RoundedBox({128, 100}, {56, 10}, 4), Colour(0xE63946));
}

PictureRecipe Skin(std::string name, unsigned body, std::function<void(Canvas&)> accessory) {
  return PictureRecipe{.name = "skin_" + std::move(name),
                       .matte = kGlyphInk,
                       .draw = [body, accessory = std::move(accessory)](Canvas& canvas) {
                         DrawWalker(canvas, Colour(body));
                         // "sunny" has no accessory, and calling an empty std::function would
                         // throw.
                         if (accessory) accessory(canvas);
                       }};
}

}  // namespace

std::vector<PictureRecipe> SkinPictures() {
  return {
      Skin("sunny", 0xFFD166, {}),         Skin("mint", 0xCDF5E4, DrawSprout),
      Skin("berry", 0xF5A3C7, DrawCap),    Skin("sky", 0x5FA8E8, DrawTopHat),
      Skin("pumpkin", 0xF28C28, DrawStem), Skin("royal", 0x9A74E0, DrawCrown),
      Skin("snowy", 0xF2F4F7, DrawBeanie), Skin("night", 0x3B3F58, DrawHeadband),
  };
}

}  // namespace flockguard::artgen
