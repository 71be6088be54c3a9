#include "engine/physics/mesh_collider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

#include <algorithm>

#include "engine/log/log.h"
#include "engine/math/math.h"
#include "engine/physics/bullet_math.h"
#include "engine/reflect/type_builder.h"

namespace engine {

namespace {
// Small enough not to show, large enough for the solver.
constexpr float kStandInHalfSize = 0.01f;
// Hulls keep Bullet's margin outside their points: a small one keeps pieces from floating.
constexpr float kHullMargin = 0.005f;

// The point of `points` farthest from `distance`'s zero.
template <typename Distance>
const Vector3& Farthest(const std::vector<Vector3>& points, Distance&& distance) {
  // Needs at least one point. Starting below zero lets a distance of 0 count, and equal distances
  // keep the earlier point.
  const Vector3* best = &points.front();
  float bestDistance = -1;
  for (const Vector3& p : points) {
    const float d = distance(p);
    if (d > bestDistance) {
      bestDistance = d;
      best = &p;
    }
  }
  return *best;
}
}  // namespace

FG_DEFINE_TYPE(MeshCollider) {
  type.Property("vertices", &MeshCollider::vertices, &MeshCollider::set_vertices);
}

void MeshCollider::set_vertices(std::vector<Vector3> vertices) {
  // All points are checked before any is stored, so a refusal keeps the old set.
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    if (!IsFinite(vertices[i])) {
      Log::Error("MeshCollider.vertices of '{}': refused, point {} is not finite", name(), i);
      return;
    }
  }
  vertices_ = std::move(vertices);
  Classify();
  if (degenerate_)
    Log::Warning("MeshCollider of '{}': its {} points span no volume; a small box stands in",
                 name(), vertices_.size());
  ShapeChanged();
}

void MeshCollider::Classify() {
  // Degenerate until proved otherwise, so each early return below leaves a usable box.
  degenerate_ = true;
  boxCentre_ = Vector3(0);
  boxHalf_ = Vector3(kStandInHalfSize);
  if (vertices_.empty()) return;
  Vector3 min = vertices_.front(), max = vertices_.front();
  for (const Vector3& p : vertices_) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  boxCentre_ = (min + max) * 0.5f;
  // A flat side gets the minimum: points 2 wide and 0 high give half sizes of 1 and 0.01.
  boxHalf_ = glm::max((max - min) * 0.5f, Vector3(kStandInHalfSize));
  if (vertices_.size() < 4) return;
  // Span: two far points, the farthest from their line, the farthest from their plane.
  const float tolerance = 1e-5f * std::max(1.0f, Magnitude(max - min));
  const Vector3& a = vertices_.front();
  const Vector3& b = Farthest(vertices_, [&](const Vector3& p) { return Distance(p, a); });
  const Vector3 ab = b - a;
  const Vector3& c =
      Farthest(vertices_, [&](const Vector3& p) { return Magnitude(Cross(ab, p - a)); });
  const Vector3 normal = Normalized(Cross(ab, c - a));
  if (normal == Vector3(0)) return;
  const Vector3& d =
      Farthest(vertices_, [&](const Vector3& p) { return std::fabs(Dot(normal, p - a)); });
  // For the corners of a unit cube, d lies about 0.71 from the plane against a tolerance of about
  // 0.000017, so they become a hull.
  degenerate_ = std::fabs(Dot(normal, d - a)) <= tolerance;
}

std::unique_ptr<btCollisionShape> MeshCollider::MakeShape(const Vector3& scale) const {
  if (degenerate_) {
    // The minimum is applied again after scaling, because a scale near 0 would flatten the box;
    // abs keeps a mirrored scale from giving negative sizes.
    const Vector3 half = glm::max(boxHalf_ * glm::abs(scale), Vector3(kStandInHalfSize));
    auto box = std::make_unique<btBoxShape>(physics_detail::ToBt(half));
    box->setMargin(kStandInHalfSize * 0.5f);
    return box;
  }
  auto hull = std::make_unique<btConvexHullShape>();
  hull->setMargin(kHullMargin);
  for (const Vector3& p : vertices_)
    hull->addPoint(physics_detail::ToBt(p * scale), false);
  // The points were added without updating the bounds, so this one call does it for all of them.
  hull->recalcLocalAabb();
  return hull;
}

}  // namespace engine
