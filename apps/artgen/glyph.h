#pragma once

#include <optional>

#include <glm/vec3.hpp>

#include "apps/artgen/canvas.h"
#include "apps/artgen/shape.h"

namespace flockguard::artgen {

// The dark of the glyph outlines, also the matte of their pictures.
inline constexpr glm::vec3 kGlyphInk{0.09f, 0.11f, 0.22f};

// Draws an interface glyph in the look every icon shares: a white body shading slightly towards
// its foot, with a faint facet across its lower right, inside a soft dark outline over a soft
// drop shadow, so that it reads on a button of any colour. `marks` (creases, seams) are drawn in
// the outline's dark within the body.
void DrawGlyph(Canvas& canvas, const Shape& body, const std::optional<Shape>& marks = std::nullopt);

}  // namespace flockguard::artgen
