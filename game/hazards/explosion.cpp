/*
 * Carries out a blast in a fixed order: hit what is in range, leave the effect, then destroy the
 * source. Both Detonate overloads meet in DetonateWith. HitAround can set off further blasts
 * through WhenDestroy, and these run inside its loop.
 */
#include "game/hazards/explosion.h"

#include <vector>

#include "engine/assets/instantiate.h"
#include "engine/assets/template.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "game/units/destroyable.h"

namespace flockguard {
namespace {

constexpr float kEffectSeconds = 2;

}  // namespace

void Explosion::Detonate(engine::GameObject& exploding, const engine::Template* effect) const {
  DetonateWith(exploding, effect);
}

void Explosion::Detonate(engine::GameObject& exploding, const engine::GameObject* effect) const {
  DetonateWith(exploding, effect);
}

template <typename Effect>
void Explosion::DetonateWith(engine::GameObject& exploding, const Effect* effect) const {
  const engine::Vector3 centre = exploding.transform().position();
  HitAround(exploding, centre);
  if (effect != nullptr) {
    if (engine::GameObject* copy =
            engine::Instantiate(*effect, centre, engine::kIdentityRotation)) {
      // The original may be inactive, as Explodable makes it in Start, so the copy is switched on
      // explicitly.
      copy->SetActive(true);
      engine::Destroy(copy, kEffectSeconds);
    }
  }
  engine::Destroy(&exploding);
}

void Explosion::HitAround(const engine::GameObject& exploding,
                          const engine::Vector3& centre) const {
  // Without a physics world nothing is hit, but the effect and the destruction still follow.
  if (!engine::PhysicsWorld::HasCurrent()) return;
  // Held by handle: a hit explosive blasts in turn before this loop goes on.
  std::vector<engine::Ref<engine::Collider>> inRange;
  for (engine::Collider* collider :
       engine::PhysicsWorld::Current().OverlapSphere(centre, radius, layer.value))
    inRange.emplace_back(collider);

  for (const engine::Ref<engine::Collider>& entry : inRange) {
    engine::Collider* collider = entry.get();
    if (collider == nullptr) continue;
    IDestroyable* destroyable = collider->GetComponent<IDestroyable>();
    // IsDestroy ends the chain: Explodable sets it before it detonates, so two of them in range of
    // each other don't call back and forth without end.
    if (destroyable != nullptr && &collider->gameObject() != &exploding &&
        !destroyable->IsDestroy()) {
      destroyable->WhenDestroy(DieType::LaserOrExplosion);
    } else if (engine::Rigidbody* body = collider->attachedRigidbody()) {
      // A kinematic body does not respond to forces, so this has to come first.
      body->set_isKinematic(false);
      body->AddExplosionForce(force, centre, radius);
    }
  }
}

}  // namespace flockguard
