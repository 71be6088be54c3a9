/*
 * Tells units where to walk next, using the points of the PathCreator that Awake fetches.
 * GetNextPointInRadius chains the other lookups: it takes the point nearest to the unit, steps to
 * the one after it and scatters the result on X and Z. Without a creator the point lookups give
 * null and the unit's own position comes back.
 */
#include "game/units/path_controller.h"

#include <cstddef>
#include <limits>

#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/reflect/type_builder.h"
#include "game/units/path_creator.h"

namespace flockguard {

FG_DEFINE_TYPE(PathController) {
  type.Field("offsetPath", &PathController::offsetPath);
}

void PathController::Awake() {
  // One path per level: a newer level's controller replaces the old one.
  if (PathController* previous = instance_.get(); previous != nullptr && previous != this)
    engine::Destroy(previous);
  instance_ = this;
  pathCreator_ = GetComponent<PathCreator>();
}

PathCreator* PathController::GetPathCreator() const {
  return pathCreator_.get();
}

engine::Transform* PathController::GetNearestPoint(const engine::Vector3& from) const {
  const PathCreator* creator = pathCreator_.get();
  if (creator == nullptr) return nullptr;
  engine::Transform* nearest = nullptr;
  // Any finite distance beats infinity; on a tie the earlier point stays.
  float nearestDistance = std::numeric_limits<float>::infinity();
  for (const engine::Ref<engine::Transform>& point : creator->PathPoints()) {
    engine::Transform* alive = point.get();
    if (alive == nullptr) continue;
    const float distance = engine::Distance(alive->position(), from);
    if (distance < nearestDistance) {
      nearest = alive;
      nearestDistance = distance;
    }
  }
  return nearest;
}

engine::Transform* PathController::GetNextPoint(const engine::Transform* current) const {
  const PathCreator* creator = pathCreator_.get();
  if (creator == nullptr) return nullptr;
  const auto& points = creator->PathPoints();
  // Stays 0 when the current point is null or not found. For the last of four points it becomes 4,
  // which is past the end and gives null.
  std::size_t next = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (current != nullptr && points[i] == current) {
      next = i + 1;
      break;
    }
  }
  return next < points.size() ? points[next].get() : nullptr;
}

engine::Vector3 PathController::GetNextPointInRadius(const engine::Vector3& from) const {
  const engine::Transform* next = GetNextPoint(GetNearestPoint(from));
  // Both offsets are drawn on every call, so the sequence of draws does not depend on the path.
  engine::Random& random = engine::Random::Current();
  const float offsetX = random.Range(-offsetPath, offsetPath);
  const float offsetZ = random.Range(-offsetPath, offsetPath);
  // At the end of the path the unit's position is returned without any offset.
  if (next == nullptr) return from;
  const engine::Vector3 point = next->position();
  return {point.x + offsetX, point.y, point.z + offsetZ};
}

}  // namespace flockguard
