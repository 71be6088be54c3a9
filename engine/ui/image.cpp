/*
 * Draws a sprite or a plain colour as a quad, a cropped quad or a triangle fan. Populate picks the
 * path: whole images and the horizontal and vertical fills need one quad, while the radial fills
 * go through RadialSweep for the centre and angles, then RadialOutline for the points on the
 * rectangle's edge. Texture coordinates are derived from position within the full rectangle, so a
 * partial fill uncovers the sprite instead of squeezing it.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/math/scalar.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/screen_draw_list.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"

namespace engine {

FG_DEFINE_TYPE(Image) {
  type.Field("sprite", &Image::sprite)
      .Field("type", &Image::type)
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillOrigin", &Image::fillOrigin)
      .Field("fillClockwise", &Image::fillClockwise)
      .Field("fillAmount", &Image::fillAmount);
}

namespace {

// Where a ray from `from` (inside or on the edge of `rect`) along `direction` leaves it.
Vector2 ExitPoint(const Rect& rect, const Vector2& from, const Vector2& direction) {
  // The nearest side ahead of the ray wins. Axes with almost no movement are left out, which
  // avoids dividing by nearly zero.
  float t = INFINITY;
  if (direction.x > 1e-6f) t = std::min(t, (rect.xMax() - from.x) / direction.x);
  if (direction.x < -1e-6f) t = std::min(t, (rect.xMin() - from.x) / direction.x);
  if (direction.y > 1e-6f) t = std::min(t, (rect.yMax() - from.y) / direction.y);
  if (direction.y < -1e-6f) t = std::min(t, (rect.yMin() - from.y) / direction.y);
  // Rounding can put `from` slightly past a side; the floor of 0 keeps the ray from running
  // backwards.
  return from + direction * std::max(t, 0.0f);
}

// The centre of the sweep, where it starts (degrees, counter-clockwise from +x) and how far it
// may go in all (negative: clockwise).
struct Sweep {
  Vector2 centre;
  float start;
  float range;
};

Sweep RadialSweep(const Rect& r, FillMethod method, int origin, bool clockwise) {
  const float turn = clockwise ? -1.0f : 1.0f;
  if (method == FillMethod::Radial90) {
    const Vector2 corners[4] = {r.min(), {r.xMin(), r.yMax()}, r.max(), {r.xMax(), r.yMin()}};
    const float inward[4] = {45, -45, 225, 135};
    const int at = std::clamp(origin, 0, 3);
    // `inward` points along the corner's diagonal, and the sweep starts 45 degrees to one side of
    // it. Bottom-left clockwise starts at 90 and runs -90, from straight up to the right;
    // counter-clockwise starts at 0 and runs +90.
    return {corners[at], inward[at] - turn * 45.0f, turn * 90.0f};
  }
  if (method == FillMethod::Radial180) {
    const Vector2 c = r.center();
    const Vector2 edges[4] = {{c.x, r.yMin()}, {r.xMin(), c.y}, {c.x, r.yMax()}, {r.xMax(), c.y}};
    const float inward[4] = {90, 0, 270, 180};
    const int at = std::clamp(origin, 0, 3);
    // The same idea with a half turn: the bottom edge clockwise starts at 180, pointing left, and
    // passes through up to the right.
    return {edges[at], inward[at] - turn * 90.0f, turn * 180.0f};
  }
  const float starts[4] = {270, 0, 90, 180};
  return {r.center(), starts[std::clamp(origin, 0, 3)], turn * 360.0f};
}

// A fan from the centre along the rectangle's edge, through every corner passed.
std::vector<Vector2> RadialOutline(const Rect& rect, const Sweep& sweep, float amount) {
  const float swept = sweep.range * Clamp01(amount);
  std::vector<float> angles;
  // Rays lie at most 10 degrees apart, both ends included: a sweep of 90 gives 10 angles.
  const int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(swept) / 10.0f)) + 1);
  for (int i = 0; i < steps; ++i)
    angles.push_back(sweep.start + swept * static_cast<float>(i) / static_cast<float>(steps - 1));
  // Corners inside the sweep get rays of their own; otherwise the edge between two neighbouring
  // rays would cut the corner off.
  for (const Vector2& corner : {rect.min(), Vector2(rect.xMin(), rect.yMax()), rect.max(),
                                Vector2(rect.xMax(), rect.yMin())}) {
    const Vector2 d = corner - sweep.centre;
    // In a Radial90 fill one corner is the centre itself and has no direction.
    if (std::fabs(d.x) < 1e-4f && std::fabs(d.y) < 1e-4f) continue;
    const float angle = std::atan2(d.y, d.x) * kRad2Deg;
    // The same direction, expressed within the sweep's span.
    for (float k = -2; k <= 2; ++k) {
      const float a = angle + 360.0f * k;
      // Fraction of the sweep, positive in either direction. From 270 over -360, a corner at -135
      // fits as 225, at 0.125 of the way.
      const float along = (a - sweep.start) / swept;
      if (swept != 0 && along > 0 && along < 1) angles.push_back(a);
    }
  }
  // Ordering by fraction rather than by angle keeps clockwise sweeps, whose angles fall, in
  // drawing order.
  std::sort(angles.begin(), angles.end(), [&](float a, float b) {
    return (a - sweep.start) / swept < (b - sweep.start) / swept;
  });
  std::vector<Vector2> outline;
  for (float a : angles) {
    const Vector2 direction(std::cos(a * kDeg2Rad), std::sin(a * kDeg2Rad));
    outline.push_back(ExitPoint(rect, sweep.centre, direction));
  }
  return outline;
}

}  // namespace

void Image::Populate(ScreenDrawList& list) const {
  const Rect r = screenRect();
  if (r.width <= 0 || r.height <= 0) return;
  const Color c = DrawColor();
  const std::shared_ptr<Texture2D> texture = sprite ? sprite->texture : nullptr;
  const Vector4 uv = sprite ? sprite->uvRect() : Vector4(0, 0, 1, 1);
  if (type == ImageType::Simple || fillAmount >= 1.0f) {
    list.AddQuad(texture, r.MinMax(), uv, c);
    return;
  }
  const float amount = Clamp01(fillAmount);
  if (amount <= 0) return;
  auto uvAt = [&](const Vector2& p) {
    const Vector2 f = (p - r.min()) / r.size();
    return Vector2(LerpUnclamped(uv.x, uv.z, f.x), LerpUnclamped(uv.y, uv.w, f.y));
  };
  if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
    Vector4 part = r.MinMax();
    Vector4 partUv = uv;
    const bool across = fillMethod == FillMethod::Horizontal;
    // Indices into (x min, y min, x max, y max), so one branch serves both axes.
    const int lo = across ? 0 : 1, hi = across ? 2 : 3;
    // For x from 100 to 300 and amount 0.25, origin 0 keeps 100 to 150 and any other origin keeps
    // 250 to 300.
    if (fillOrigin == 0) {
      part[hi] = LerpUnclamped(part[lo], part[hi], amount);
      partUv[hi] = LerpUnclamped(uv[lo], uv[hi], amount);
    } else {
      part[lo] = LerpUnclamped(part[hi], part[lo], amount);
      partUv[lo] = LerpUnclamped(uv[hi], uv[lo], amount);
    }
    list.AddQuad(texture, part, partUv, c);
    return;
  }
  const Sweep sweep = RadialSweep(r, fillMethod, fillOrigin, fillClockwise);
  const std::vector<Vector2> outline = RadialOutline(r, sweep, amount);
  std::vector<ScreenVertex> vertices{{sweep.centre, uvAt(sweep.centre), c}};
  std::vector<std::uint32_t> indices;
  for (const Vector2& p : outline)
    vertices.push_back({p, uvAt(p), c});
  // Vertex 0 is the centre, shared by the triangles (0, 1, 2), (0, 2, 3) and so on.
  for (std::uint32_t i = 1; i + 1 < vertices.size(); ++i)
    indices.insert(indices.end(), {0, i, i + 1});
  list.AddTriangles(texture, vertices, indices);
}

}  // namespace engine
