#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

// One point of a contact, seen from the side receiving the callback: the normal points from the
// other collider towards this one; a negative separation is a penetration.
struct ContactPoint {
  Vector3 point{0, 0, 0};
  Vector3 normal{0, 1, 0};
  float separation = 0;
};

// What OnCollisionEnter/Stay/Exit receive: the other side of the contact.
struct Collision {
  Ref<Collider> collider;
  Ref<Rigidbody> rigidbody;            // null when the other collider is static
  std::vector<ContactPoint> contacts;  // empty on exit
  // Velocity of the other side minus this side's, before the step that made the contact.
  Vector3 relativeVelocity{0, 0, 0};

  GameObject* gameObject() const;
};

}  // namespace engine
