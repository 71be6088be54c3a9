/*
 * Turns a list of points into a strip of quads that faces the viewer. WorldPoints brings the
 * points to world space and closes a loop; bounds and AppendGeometry both start from its result,
 * so the box and the strip follow the same path. Nothing is cached between calls.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/math/scalar.h"
#include "engine/math/vector.h"
#include "engine/reflect/type_builder.h"

namespace engine {

FG_DEFINE_TYPE(LineRenderer) {
  type.Property("positions", &LineRenderer::positions, &LineRenderer::SetPositions)
      .Field("startWidth", &LineRenderer::startWidth)
      .Field("endWidth", &LineRenderer::endWidth)
      .Field("startColor", &LineRenderer::startColor)
      .Field("endColor", &LineRenderer::endColor)
      .Field("useWorldSpace", &LineRenderer::useWorldSpace)
      .Field("loop", &LineRenderer::loop);
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
  if (index < 0 || index >= positionCount()) {
    Log::Error("LineRenderer '{}': position {} is outside the {} positions", name(), index,
               positionCount());
    return;
  }
  positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) {
    Log::Error("LineRenderer '{}': position {} is outside the {} positions", name(), index,
               positionCount());
    return Vector3(0);
  }
  return positions_[static_cast<std::size_t>(index)];
}

std::vector<Vector3> LineRenderer::WorldPoints() const {
  std::vector<Vector3> points = positions_;
  if (!useWorldSpace) {
    for (Vector3& p : points)
      p = transform().TransformPoint(p);
  }
  // The closing copy is taken after the transform, so it is a world point too. Two points stay
  // open, since closing them would only retrace the segment.
  if (loop && points.size() > 2) points.push_back(points.front());
  return points;
}

Bounds LineRenderer::bounds() const {
  const std::vector<Vector3> points = WorldPoints();
  if (points.empty()) return Bounds(transform().position(), Vector3(0));
  Bounds box(points.front(), Vector3(0));
  for (const Vector3& p : points)
    box.Encapsulate(p);
  // The points are the centre line, so the box grows by the wider end to allow for the strip's
  // width.
  box.Expand(std::max(startWidth, endWidth));
  return box;
}

void LineRenderer::AppendGeometry(const Vector3& viewer, DynamicGeometry& out) const {
  const std::vector<Vector3> points = WorldPoints();
  if (points.size() < 2) return;
  const float last = static_cast<float>(points.size() - 1);
  // Each point gets a side vector across the line and facing the viewer.
  auto side = [&](std::size_t i) {
    // Runs from the previous point to the next, so the two quads meeting at an inner point share
    // one side vector and their edges join.
    const Vector3 along = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
    Vector3 across = Cross(along, viewer - points[i]);
    // Seen end-on, the line gives no usable cross product, so world up replaces the view
    // direction.
    if (SqrMagnitude(across) < 1e-12f) across = Cross(along, vec3::up);
    return Normalized(across);
  };
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    // Progress counts points, not distance: with 5 points, segment 1 runs from 0.25 to 0.5. For
    // widths 0.1 to 0.3 its far end is 0.2 wide, 0.1 to each side.
    const float t0 = static_cast<float>(i) / last, t1 = static_cast<float>(i + 1) / last;
    const Vector3 s0 = side(i) * (LerpUnclamped(startWidth, endWidth, t0) * 0.5f);
    const Vector3 s1 = side(i + 1) * (LerpUnclamped(startWidth, endWidth, t1) * 0.5f);
    const Color c0 = LerpUnclamped(startColor, endColor, t0);
    const Color c1 = LerpUnclamped(startColor, endColor, t1);
    out.AddQuad({points[i] - s0, {t0, 0}, c0}, {points[i] + s0, {t0, 1}, c0},
                {points[i + 1] + s1, {t1, 1}, c1}, {points[i + 1] - s1, {t1, 0}, c1});
  }
}

}  // namespace engine
