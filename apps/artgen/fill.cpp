#include "apps/artgen/fill.h"

#include <algorithm>

namespace flockguard::artgen {
namespace {

// The narrowest ramp across an edge, in pixels: a little wider than a pixel, so that edges on
// the pixel grid are smoothed too and the pictures keep soft edges when drawn smaller.
constexpr float kEdgeRamp = 1.5f;

// Of a pixel at signed distance `distance`, the part inside. The edge ramp is linear; wider
// ramps ease in and out so that blurs have no visible rim.
float Coverage(float distance, float softness) {
  const float t = std::clamp(0.5f - distance / softness, 0.0f, 1.0f);
  return softness <= kEdgeRamp ? t : t * t * (3 - 2 * t);
}

// Pixels are visited in square tiles. A distance never changes faster than the point moves, so
// a tile whose middle is further from the edge than its corners are from the middle, plus half
// the ramp, lies wholly outside the shape or wholly inside it.
constexpr int kTile = 8;

void FillClipped(Canvas& canvas, const Shape* clip, const Shape& shape, const Paint& paint,
                 float softness) {
  softness = std::max(softness, kEdgeRamp);
  const float reach = kTile * 0.7072f + softness / 2;
  const float clipReach = kTile * 0.7072f + kEdgeRamp / 2;
  for (int tileY = 0; tileY < canvas.height(); tileY += kTile) {
    for (int tileX = 0; tileX < canvas.width(); tileX += kTile) {
      const glm::vec2 middle(static_cast<float>(tileX) + kTile / 2.0f,
                             static_cast<float>(tileY) + kTile / 2.0f);
      const float distance = shape.DistanceAt(middle);
      if (distance > reach) continue;
      const bool covered = distance < -reach && (!clip || clip->DistanceAt(middle) < -clipReach);
      const int endY = std::min(tileY + kTile, canvas.height());
      const int endX = std::min(tileX + kTile, canvas.width());
      for (int y = tileY; y < endY; ++y) {
        for (int x = tileX; x < endX; ++x) {
          const glm::vec2 centre(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
          float coverage = covered ? 1 : Coverage(shape.DistanceAt(centre), softness);
          if (coverage > 0 && clip && !covered)
            coverage *= Coverage(clip->DistanceAt(centre), kEdgeRamp);
          if (coverage > 0) canvas.Blend(x, y, paint(centre), coverage);
        }
      }
    }
  }
}

}  // namespace

Paint Solid(const glm::vec4& colour) {
  return [colour](glm::vec2) { return colour; };
}

Paint VerticalGradient(float topY, const glm::vec4& top, float bottomY, const glm::vec4& bottom) {
  return [=](glm::vec2 point) {
    const float t =
        bottomY != topY ? std::clamp((point.y - topY) / (bottomY - topY), 0.0f, 1.0f) : 0.0f;
    return top + (bottom - top) * t;
  };
}

Paint Shaded(Paint base, const Shape& shadow, const glm::vec4& shade, float softness) {
  return [base = std::move(base), shadow, shade, softness](glm::vec2 point) {
    const float amount =
        shade.a * Coverage(shadow.DistanceAt(point), std::max(softness, kEdgeRamp));
    const glm::vec4 colour = base(point);
    return glm::vec4(glm::vec3(colour) + (glm::vec3(shade) - glm::vec3(colour)) * amount, colour.a);
  };
}

void Fill(Canvas& canvas, const Shape& shape, const Paint& paint, float softness) {
  FillClipped(canvas, nullptr, shape, paint, softness);
}

void FillWithin(Canvas& canvas, const Shape& clip, const Shape& shape, const Paint& paint,
                float softness) {
  FillClipped(canvas, &clip, shape, paint, softness);
}

}  // namespace flockguard::artgen
