#include "apps/artgen/panel_pictures.h"

#include "apps/artgen/fill.h"

namespace flockguard::artgen {
namespace {

constexpr glm::vec4 kWhite{1, 1, 1, 1};
// Neutral, so that a tint keeps its hue in the shade.
constexpr glm::vec3 kShade{0.1f, 0.1f, 0.1f};

// The face of the buttons: 2 pixels in from the border, so that clamped sampling finds clear
// pixels all round.
Shape ButtonFace() {
  return Shape::RoundedBox({128, 128}, {126, 126}, 60);
}

// A white face shading gently downwards, with a soft shadow inside its rim, deepest at the foot
// as if the face were pressed into the surface.
void DrawTintableFace(Canvas& canvas, const Shape& face, float rimDepth) {
  const float height = static_cast<float>(canvas.height());
  // The shadow is everything outside a lit copy of the face, shrunk and raised.
  const Shape lit = face.Grown(-rimDepth).Moved({0, -rimDepth * 0.5f});
  const Shape shadow = face.Grown(2 * rimDepth) - lit;
  Fill(canvas, face,
       Shaded(VerticalGradient(0, kWhite, height, {0.9f, 0.9f, 0.9f, 1}), shadow, {kShade, 0.18f},
              rimDepth * 1.5f));
}

void DrawRoundButton(Canvas& canvas) {
  DrawTintableFace(canvas, ButtonFace(), 16);
}

void DrawButtonFrame(Canvas& canvas) {
  const Shape face = ButtonFace();
  Fill(canvas, face - face.Grown(-14), Solid(kWhite));
}

void DrawAbilityBar(Canvas& canvas) {
  DrawTintableFace(canvas, Shape::RoundedBox({256, 64}, {254, 62}, 46), 10);
}

void DrawSliderFill(Canvas& canvas) {
  Fill(canvas, Shape::RoundedBox({128, 16}, {126, 14}, 14), Solid(kWhite));
}

// The popups' board: a rounded sheet meant to be drawn about twice its size.
void DrawPopupPanel(Canvas& canvas) {
  DrawTintableFace(canvas, Shape::RoundedBox({240, 256}, {238, 254}, 44), 10);
}

// A pill for the popups' text buttons, three times as wide as it is high.
void DrawWideButton(Canvas& canvas) {
  DrawTintableFace(canvas, Shape::RoundedBox({192, 64}, {190, 62}, 60), 12);
}

// A round badge: the check box of a switch, a level's mark on a progress bar.
void DrawDot(Canvas& canvas) {
  DrawTintableFace(canvas, Shape::Circle({48, 48}, 46), 8);
}

// Opaque within 10 pixels of the middle, fading out to nothing at 30.
void DrawSoftDisc(Canvas& canvas) {
  Fill(canvas, Shape::Circle({32, 32}, 20), Solid(kWhite), 20);
}

PictureRecipe Panel(std::string name, int width, int height, std::function<void(Canvas&)> draw) {
  return PictureRecipe{.name = std::move(name),
                       .width = width,
                       .height = height,
                       .matte = glm::vec3(kWhite),
                       .draw = std::move(draw)};
}

}  // namespace

std::vector<PictureRecipe> PanelPictures() {
  return {
      Panel("button_round", 256, 256, DrawRoundButton),
      Panel("button_outline", 256, 256, DrawButtonFrame),
      Panel("bar_back", 512, 128, DrawAbilityBar),
      Panel("slider_fill", 256, 32, DrawSliderFill),
      Panel("circle", 64, 64, DrawSoftDisc),
      Panel("panel", 480, 512, DrawPopupPanel),
      Panel("button_wide", 384, 128, DrawWideButton),
      Panel("dot", 96, 96, DrawDot),
  };
}

}  // namespace flockguard::artgen
