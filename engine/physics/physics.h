/*
 * Static shortcuts to the current PhysicsWorld for game code. They hold no state: each call looks
 * the world up again, so it reaches whichever world is current at that moment, and
 * PhysicsWorld::Current throws std::logic_error when there is none. A query given no layer mask
 * looks at all layers.
 */
#pragma once

#include <vector>

#include "engine/physics/physics_world.h"

namespace engine {

// The current physics world's queries and settings, named as game code expects them.
class Physics {
 public:
  static Vector3 gravity() { return PhysicsWorld::Current().gravity(); }
  // A vector with a non-finite component is refused with an error and the old gravity stays.
  static void set_gravity(const Vector3& gravity) { PhysicsWorld::Current().set_gravity(gravity); }
  static bool queriesHitTriggers() { return PhysicsWorld::Current().queriesHitTriggers; }
  static void set_queriesHitTriggers(bool hit) { PhysicsWorld::Current().queriesHitTriggers = hit; }
  static bool autoSimulation() { return PhysicsWorld::Current().autoSimulation; }
  // While this is on, the world steps itself at its Physics stage by the clock's fixedDeltaTime,
  // and a manual Simulate comes on top of those steps.
  static void set_autoSimulation(bool automatic) {
    PhysicsWorld::Current().autoSimulation = automatic;
  }
  static void Simulate(float seconds) { PhysicsWorld::Current().Simulate(seconds); }
  static void SyncTransforms() { PhysicsWorld::Current().SyncTransforms(); }

  // `hit` may be left null when only the answer matters. The mask is the fifth argument: an
  // integer mask given fourth would silently convert to maxDistance. It holds bits, not a layer
  // number, so layer 3 is 1 << 3 = 8, while 3 means layers 0 and 1.
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit = nullptr,
                      float maxDistance = kInfiniteDistance, std::uint32_t layerMask = kAllLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
    return PhysicsWorld::Current().Raycast(origin, direction, hit, maxDistance, layerMask,
                                           triggers);
  }
  static std::vector<RaycastHit> RaycastAll(
      const Vector3& origin, const Vector3& direction, float maxDistance = kInfiniteDistance,
      std::uint32_t layerMask = kAllLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
    return PhysicsWorld::Current().RaycastAll(origin, direction, maxDistance, layerMask, triggers);
  }
  // Takes two points instead of a direction and a length, so there is no maxDistance and the mask
  // comes fourth.
  static bool Linecast(const Vector3& start, const Vector3& end, RaycastHit* hit = nullptr,
                       std::uint32_t layerMask = kAllLayers,
                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
    return PhysicsWorld::Current().Linecast(start, end, hit, layerMask, triggers);
  }
  static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                         RaycastHit* hit = nullptr, float maxDistance = kInfiniteDistance,
                         std::uint32_t layerMask = kAllLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
    return PhysicsWorld::Current().SphereCast(origin, radius, direction, hit, maxDistance,
                                              layerMask, triggers);
  }
  // The pointers are plain ones and do not keep their colliders alive.
  static std::vector<Collider*> OverlapSphere(
      const Vector3& centre, float radius, std::uint32_t layerMask = kAllLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
    return PhysicsWorld::Current().OverlapSphere(centre, radius, layerMask, triggers);
  }
  // Half extents run from the centre to a face: a box of 2 by 4 by 6 is passed as (1, 2, 3).
  static std::vector<Collider*> OverlapBox(
      const Vector3& centre, const Vector3& halfExtents,
      const Quaternion& orientation = kIdentityRotation, std::uint32_t layerMask = kAllLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
    return PhysicsWorld::Current().OverlapBox(centre, halfExtents, orientation, layerMask,
                                              triggers);
  }
  static bool CheckSphere(const Vector3& centre, float radius, std::uint32_t layerMask = kAllLayers,
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
    return PhysicsWorld::Current().CheckSphere(centre, radius, layerMask, triggers);
  }
  static Vector3 ClosestPoint(const Vector3& point, const Collider& collider) {
    return PhysicsWorld::Current().ClosestPoint(point, collider);
  }
};

}  // namespace engine
