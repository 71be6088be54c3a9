#include "apps/artgen/icon_pictures.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "apps/artgen/glyph.h"

namespace flockguard::artgen {
namespace {

// Every icon is drawn on the 256-pixel grid of its picture, y down, within about 26..234 so that
// the outline and the shadow stay clear of the border.

// The unit vector `degrees` clockwise from straight up.
glm::vec2 Heading(float degrees) {
  return {std::sin(glm::radians(degrees)), -std::cos(glm::radians(degrees))};
}

// A limb along `degrees` from `pivot`, between `from` and `to` pixels away from it.
Shape Ray(glm::vec2 pivot, float degrees, float from, float to, float radius) {
  const glm::vec2 heading = Heading(degrees);
  return Shape::Capsule(pivot + heading * from, pivot + heading * to, radius);
}

Shape Union(const std::vector<Shape>& parts) {
  Shape all = parts.front();
  for (std::size_t i = 1; i < parts.size(); ++i)
    all = all | parts[i];
  return all;
}

void DrawGrabbingHand(Canvas& canvas) {
  const Shape palm = Shape::RoundedBox({124, 160}, {50, 44}, 26);
  // Fingers spread like a fan from a point below the palm, the thumb wide to the left.
  const glm::vec2 wrist(124, 230);
  const Shape fingers = Union({Ray(wrist, -20, 70, 170, 13), Ray(wrist, -4, 70, 182, 13),
                               Ray(wrist, 12, 70, 174, 13), Ray(wrist, 28, 70, 150, 12)});
  const Shape thumb = Shape::Capsule({90, 178}, {44, 138}, 15);
  DrawGlyph(canvas, Shape::SmoothUnion(palm, fingers | thumb, 10));
}

void DrawRayGun(Canvas& canvas) {
  const Shape chamber = Shape::Circle({80, 112}, 36);
  const Shape barrel = Shape::Polygon({{92, 96}, {154, 102}, {154, 122}, {92, 128}});
  const Shape muzzle = Shape::RoundedBox({158, 112}, {8, 20}, 4);
  const Shape grip = Shape::Polygon({{66, 128}, {98, 128}, {84, 198}, {54, 198}}).Grown(7);
  const Shape fin = Shape::Capsule({62, 84}, {48, 70}, 9);
  const Shape gun = Shape::SmoothUnion(chamber, barrel | grip | fin, 8) | muzzle;
  // A bolt leaving the muzzle, with sparks flying off to either side.
  const Shape beam = Shape::Capsule({184, 112}, {224, 112}, 8) |
                     Shape::Capsule({180, 86}, {194, 74}, 5) |
                     Shape::Capsule({180, 138}, {194, 150}, 5);
  const Shape marks = Shape::Circle({78, 110}, 14).Outline(6) |
                      Shape::RoundedBox({118, 112}, {3, 30}, 2) |
                      Shape::RoundedBox({136, 112}, {3, 30}, 2);
  DrawGlyph(canvas, gun | beam, marks);
}

// Two nested squares: a frame, and a small square in its lower-left corner marked with `sign`;
// the arrow between them points out of the small square when `outwards`, into it when not.
void DrawScaleGlyph(Canvas& canvas, bool outwards) {
  const Shape frame = Shape::RoundedBox({128, 128}, {88, 88}, 20).Outline(12);
  const glm::vec2 smallCentre(90, 166);
  const Shape smallSquare = Shape::RoundedBox(smallCentre, {38, 38}, 10);
  // Along the diagonal from the small square's corner to the frame's.
  const glm::vec2 inner(138, 118), outer(194, 62);
  const glm::vec2 tip = outwards ? outer : inner;
  const glm::vec2 tail = outwards ? inner : outer;
  const glm::vec2 unit = glm::normalize(tip - tail);
  const glm::vec2 headBase = tip - unit * 34.0f;
  const glm::vec2 across(-unit.y, unit.x);
  const Shape head =
      Shape::Polygon({tip, headBase + across * 24.0f, headBase - across * 24.0f}).Grown(3);
  const Shape shaft = Shape::Capsule(tail, headBase, 8);
  Shape sign = Shape::RoundedBox(smallCentre, {22, 6}, 3);
  if (outwards) sign = sign | Shape::RoundedBox(smallCentre, {6, 22}, 3);
  DrawGlyph(canvas, frame | smallSquare | shaft | head, sign);
}

// A ball with spikes all round but for the lamp on top, and a seam round its middle.
void DrawMine(Canvas& canvas) {
  const glm::vec2 centre(128, 146);
  const Shape ball = Shape::Circle(centre, 62);
  Shape body = ball;
  for (float degrees = 60; degrees < 360; degrees += 60) {
    const glm::vec2 heading = Heading(degrees), across(-heading.y, heading.x);
    body =
        body | Shape::Polygon({centre + heading * 84.0f, centre + heading * 54.0f + across * 10.0f,
                               centre + heading * 54.0f - across * 10.0f})
                   .Grown(4);
  }
  const glm::vec2 bulb(128, 62);
  const Shape lamp = Shape::Circle(bulb, 15) | Shape::RoundedBox({128, 82}, {20, 8}, 4);
  const Shape rays = Ray(bulb, -62, 25, 36, 5) | Ray(bulb, 0, 25, 36, 5) | Ray(bulb, 62, 25, 36, 5);
  // The seam is a wide arc, the equator of a ball seen from a little above.
  const Shape seam = Shape::Circle(centre - glm::vec2(0, 200), 200).Outline(6) & ball.Grown(-8);
  const Shape marks = seam | Shape::RoundedBox({128, 88}, {22, 2}, 1);
  DrawGlyph(canvas, body | lamp | rays, marks);
}

void DrawPointingHand(Canvas& canvas) {
  const Shape palm = Shape::RoundedBox({138, 172}, {48, 42}, 22);
  const Shape index = Shape::Capsule({104, 140}, {104, 48}, 17);
  const Shape curled =
      Union({Shape::Capsule({136, 126}, {136, 150}, 14), Shape::Capsule({162, 128}, {162, 150}, 14),
             Shape::Capsule({184, 134}, {184, 152}, 12)});
  const Shape thumb = Shape::Capsule({98, 182}, {66, 150}, 14);
  const Shape creases = Shape::RoundedBox({149, 128}, {2, 18}, 2) |
                        Shape::RoundedBox({174, 132}, {2, 16}, 2) |
                        Shape::RoundedBox({121, 118}, {2, 24}, 2);
  DrawGlyph(canvas, Shape::SmoothUnion(palm, index | curled | thumb, 8), creases);
}

// A five-pointed star, one point straight up, its notches `inner` from the centre.
Shape Star(glm::vec2 centre, float outer, float inner) {
  std::vector<glm::vec2> corners;
  for (int i = 0; i < 10; ++i)
    corners.push_back(centre +
                      Heading(36.0f * static_cast<float>(i)) * (i % 2 == 0 ? outer : inner));
  return Shape::Polygon(std::move(corners));
}

// Grown a little, which rounds the points.
void DrawStar(Canvas& canvas) {
  DrawGlyph(canvas, Star({128, 136}, 92, 40).Grown(8));
}

// A coin seen face on: a rim ring and a star stamped in the middle.
void DrawCoin(Canvas& canvas) {
  const glm::vec2 centre(128, 128);
  const Shape marks = Shape::Circle(centre, 66).Outline(8) | Star({128, 132}, 40, 17).Grown(3);
  DrawGlyph(canvas, Shape::Circle(centre, 92), marks);
}

// A cog of eight teeth round a hole.
void DrawGear(Canvas& canvas) {
  const glm::vec2 centre(128, 128);
  std::vector<Shape> teeth;
  for (float degrees = 0; degrees < 360; degrees += 45) {
    const glm::vec2 middle = centre + Heading(degrees) * 80.0f;
    teeth.push_back(Shape::RoundedBox(middle, {17, 16}, 5).Rotated(middle, degrees));
  }
  const Shape wheel = Shape::SmoothUnion(Shape::Circle(centre, 64), Union(teeth), 6);
  DrawGlyph(canvas, wheel - Shape::Circle(centre, 26));
}

// A tick: a short stroke down to the right, then a long one up.
void DrawCheck(Canvas& canvas) {
  const glm::vec2 corner(108, 172);
  DrawGlyph(canvas, Shape::Capsule({70, 132}, corner, 17) | Shape::Capsule(corner, {190, 84}, 17));
}

// A pennant on a pole, its free edge notched like a swallow's tail.
void DrawFlag(Canvas& canvas) {
  const Shape pole = Shape::Capsule({80, 44}, {80, 212}, 10);
  const Shape cloth =
      Shape::Polygon({{86, 46}, {198, 62}, {170, 96}, {198, 130}, {86, 124}}).Grown(6);
  DrawGlyph(canvas, pole | cloth);
}

// A padlock: a shackle over a square body with a keyhole.
void DrawLock(Canvas& canvas) {
  const glm::vec2 top(128, 100);
  const Shape arch = Shape::Circle(top, 46).Outline(22) & Shape::RoundedBox({128, 60}, {80, 40}, 0);
  const Shape legs =
      Shape::Capsule({82, 100}, {82, 124}, 11) | Shape::Capsule({174, 100}, {174, 124}, 11);
  const Shape body = Shape::RoundedBox({128, 164}, {72, 52}, 16);
  const Shape keyhole = Shape::Circle({128, 152}, 14) | Shape::Capsule({128, 152}, {128, 186}, 7);
  DrawGlyph(canvas, body | arch | legs, keyhole);
}

PictureRecipe Icon(std::string name, std::function<void(Canvas&)> draw) {
  return PictureRecipe{.name = std::move(name), .matte = kGlyphInk, .draw = std::move(draw)};
}

}  // namespace

std::vector<PictureRecipe> IconPictures() {
  return {
      Icon("icon_hand", DrawGrabbingHand),
      Icon("icon_laser", DrawRayGun),
      Icon("icon_scale_plus", [](Canvas& canvas) { DrawScaleGlyph(canvas, true); }),
      Icon("icon_scale_minus", [](Canvas& canvas) { DrawScaleGlyph(canvas, false); }),
      Icon("icon_mine", DrawMine),
      Icon("hand_hint", DrawPointingHand),
      Icon("icon_star", DrawStar),
      Icon("icon_coin", DrawCoin),
      Icon("icon_gear", DrawGear),
      Icon("icon_check", DrawCheck),
      Icon("icon_flag", DrawFlag),
      Icon("icon_lock", DrawLock),
  };
}

}  // namespace flockguard::artgen
