#pragma once

#include <functional>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "apps/artgen/canvas.h"
#include "apps/artgen/shape.h"

namespace flockguard::artgen {

// The straight-alpha colour of each point a fill covers.
using Paint = std::function<glm::vec4(glm::vec2)>;

Paint Solid(const glm::vec4& colour);
// `top` at y = topY, `bottom` at y = bottomY, mixed in between and held beyond.
Paint VerticalGradient(float topY, const glm::vec4& top, float bottomY, const glm::vec4& bottom);

// `base` darkened towards `shade` (by up to its alpha) inside `shadow`, whose edge is blurred
// over `softness` pixels. Shading the paint, not laying a layer on top, leaves the alpha of a
// filled shape's edge as the shape made it.
Paint Shaded(Paint base, const Shape& shadow, const glm::vec4& shade, float softness);

// Paints `shape` over the canvas, each pixel weighted by how much of it the shape covers.
// `softness` is the width in pixels of the ramp from covered to uncovered across the edge. It is
// never narrower than a pixel and a half, which anti-aliases even edges lying on the pixel grid;
// wider ramps blur (soft shadows, glows).
void Fill(Canvas& canvas, const Shape& shape, const Paint& paint, float softness = 1);
// The same, painting nothing outside `clip`, whose edge is anti-aliased.
void FillWithin(Canvas& canvas, const Shape& clip, const Shape& shape, const Paint& paint,
                float softness = 1);

}  // namespace flockguard::artgen
