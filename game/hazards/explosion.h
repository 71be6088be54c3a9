#pragma once

#include "engine/math/types.h"
#include "engine/physics/collision_mask.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine

namespace flockguard {

// The blast of a mine or an explosive object, centred on the exploding object.
struct Explosion {
  float radius = 0;
  float force = 0;
  engine::CollisionMask layer;

  // Destroys every destroyable in range that is not yet destroyed, so explosives go off in turn;
  // any other body in range is made dynamic and thrown. Then leaves a copy of the effect, if
  // any, for a moment and destroys the exploding object.
  void Detonate(engine::GameObject& exploding, const engine::Template* effect) const;
  void Detonate(engine::GameObject& exploding, const engine::GameObject* effect) const;

 private:
  template <typename Effect>
  void DetonateWith(engine::GameObject& exploding, const Effect* effect) const;
  void HitAround(const engine::GameObject& exploding, const engine::Vector3& centre) const;
};

}  // namespace flockguard
