#include "game/abilities/forgiving_touch.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/transform.h"
#include "engine/math/bounds.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace flockguard {
namespace {

// How far from the ground point under the pointer a wanted collider may stand and still be seen
// under it: a unit's head covers ground well behind its feet when the camera looks down slantwise.
constexpr float kStandingReach = 2.5f;

// Where the pointer's ray meets the level: the ground it hits, else the plane at height 0.
bool GroundPoint(const engine::Ray& ray, std::uint32_t groundLayers, engine::Vector3& point) {
  engine::RaycastHit ground;
  if (engine::PhysicsWorld::Current().Raycast(ray.origin, ray.direction, &ground,
                                              engine::kInfiniteDistance, groundLayers)) {
    point = ground.point;
    return true;
  }
  if (ray.direction.y >= -1e-4f) return false;
  point = ray.origin + ray.direction * (-ray.origin.y / ray.direction.y);
  return true;
}

}  // namespace

float ForgivingTouch::ScreenRadius(float referenceRadius) {
  const float scale =
      std::min(static_cast<float>(engine::Screen::width()) / engine::Screen::kReferenceWidth,
               static_cast<float>(engine::Screen::height()) / engine::Screen::kReferenceHeight);
  return referenceRadius * scale;
}

float ForgivingTouch::ScreenDistance(const engine::Camera& camera, engine::Vector2 screenPoint,
                                     const engine::Collider& collider) {
  const engine::Bounds box = collider.bounds();
  engine::Vector2 lo(std::numeric_limits<float>::max());
  engine::Vector2 hi(std::numeric_limits<float>::lowest());
  for (int corner = 0; corner < 8; ++corner) {
    const engine::Vector3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f,
                               (corner & 4) ? 1.0f : -1.0f);
    const engine::Vector3 seen = camera.WorldToScreenPoint(box.center + sign * box.extents);
    if (seen.z <= 0) return -1;
    lo = glm::min(lo, engine::Vector2(seen));
    hi = glm::max(hi, engine::Vector2(seen));
  }
  return glm::length(screenPoint - glm::clamp(screenPoint, lo, hi));
}

engine::RaycastHit ForgivingTouch::Find(const engine::Camera& camera, engine::Vector2 screenPoint,
                                        float screenRadius, std::uint32_t layers,
                                        std::uint32_t groundLayers, const Wanted& wanted) {
  engine::RaycastHit found;
  if (screenRadius <= 0 || !engine::PhysicsWorld::HasCurrent()) return found;
  const engine::Ray ray = camera.ScreenPointToRay(engine::Vector3(screenPoint, 0));
  engine::Vector3 centre;
  if (!GroundPoint(ray, groundLayers, centre)) return found;

  // The radius on the screen as a length at the ground point's depth.
  const float depth = glm::dot(centre - ray.origin, camera.transform().forward());
  const float pixelsPerUnit =
      camera.orthographic
          ? camera.pixelHeight() / (2 * camera.orthographicSize)
          : camera.pixelHeight() / (2 * depth * std::tan(glm::radians(camera.fieldOfView) * 0.5f));
  if (!(pixelsPerUnit > 0)) return found;
  engine::PhysicsWorld::Current().OverlapSphere(
      centre, screenRadius / pixelsPerUnit + kStandingReach, nearby_, layers);

  float best = screenRadius;
  for (engine::Collider* collider : nearby_) {
    if (!wanted(*collider)) continue;
    const float distance = ScreenDistance(camera, screenPoint, *collider);
    if (distance < 0 || distance > best) continue;
    if (found.collider && distance == best) continue;  // ties keep the earlier collider
    best = distance;
    found.collider = collider;
    found.point = collider->bounds().center;
    found.distance = glm::length(found.point - ray.origin);
  }
  return found;
}

}  // namespace flockguard
