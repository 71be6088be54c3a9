#include "apps/artgen/glyph.h"

#include "apps/artgen/fill.h"

namespace flockguard::artgen {
namespace {

// In pixels of a 256-pixel icon, scaled with the canvas.
constexpr float kOutlineWidth = 9;
constexpr float kOutlineSoftness = 3;
constexpr float kShadowDrop = 7;
constexpr float kShadowSoftness = 12;

}  // namespace

void DrawGlyph(Canvas& canvas, const Shape& body, const std::optional<Shape>& marks) {
  const float width = static_cast<float>(canvas.width());
  const float height = static_cast<float>(canvas.height());
  const float scale = height / 256.0f;
  const Shape outline = body.Grown(kOutlineWidth * scale);
  Fill(canvas, outline.Moved({0, kShadowDrop * scale}), Solid({kGlyphInk, 0.35f}),
       kShadowSoftness * scale);
  Fill(canvas, outline, Solid({kGlyphInk, 0.92f}), kOutlineSoftness * scale);
  Fill(canvas, body,
       VerticalGradient(0.12f * height, {1, 1, 1, 1}, 0.88f * height, {0.86f, 0.9f, 0.97f, 1}));
  // One flat facet turned from the light, cut on a straight line as a low-poly model would be.
  const Shape facet =
      Shape::Polygon({{width, 0.35f * height}, {width, height}, {0.3f * width, height}});
  FillWithin(canvas, body, facet, Solid({kGlyphInk, 0.07f}));
  if (marks) FillWithin(canvas, body, *marks, Solid({kGlyphInk, 1}));
}

}  // namespace flockguard::artgen
