#pragma once

#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {

class Collider;
class Rigidbody;

// Whether a query sees trigger colliders. UseGlobal follows PhysicsWorld::queriesHitTriggers.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

struct RaycastHit {
  Vector3 point{0, 0, 0};
  Vector3 normal{0, 0, 0};
  float distance = 0;
  Ref<Collider> collider;
  Ref<Rigidbody> rigidbody;
};

}  // namespace engine
