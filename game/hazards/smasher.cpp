/*
 * Drops a weight and blasts what lies around the place where it lands. Start makes the body
 * kinematic so that it hangs, TurnOnGravity releases it, and the first collision runs Smash.
 * isSmashed stops later collisions from smashing again, but a direct call to Smash does not look
 * at it.
 */
#include "game/hazards/smasher.h"

#include <vector>

#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/particle_system.h"
#include "game/units/destroyable.h"

namespace flockguard {

FG_DEFINE_TYPE(Smasher) {
  type.Field("smashRange", &Smasher::smashRange)
      .Field("smashForce", &Smasher::smashForce)
      .Field("smashLayer", &Smasher::smashLayer)
      .Field("effect", &Smasher::effect)
      .Field("isSmashed", &Smasher::isSmashed)
      .Field("onSmash", &Smasher::onSmash)
      .Method("TurnOnGravity", &Smasher::TurnOnGravity)
      .Method("TurnOffGravity", &Smasher::TurnOffGravity);
}

void Smasher::Start() {
  // Keeps the effect quiet until Smash plays it.
  if (engine::ParticleSystem* particles = effect.get()) particles->Stop();
  rb = GetComponent<engine::Rigidbody>();
  if (!rb)
    engine::Log::Error("Smasher '{}' has no Rigidbody on its object; it cannot fall", name());
  // Has to follow the lookup of rb: SetKinematic does nothing while rb is null.
  SetKinematic(true);
}

void Smasher::OnCollisionEnter(const engine::Collision& /*collision*/) {
  if (isSmashed) return;
  Smash();
  isSmashed = true;
}

void Smasher::TurnOnGravity() {
  SetKinematic(false);
}

// Does not reset isSmashed, so a weight caught and released after its smash lands without another
// one.
void Smasher::TurnOffGravity() {
  SetKinematic(true);
}

void Smasher::Smash() {
  const engine::Vector3 centre = transform().position();
  // With no physics world nothing is hit, yet the effect still plays and onSmash is still raised.
  if (engine::PhysicsWorld::HasCurrent()) {
    // Held by handle: destroying one may take others with it before the loop goes on.
    std::vector<engine::Ref<engine::Collider>> inRange;
    for (engine::Collider* collider :
         engine::PhysicsWorld::Current().OverlapSphere(centre, smashRange, smashLayer.value))
      inRange.emplace_back(collider);

    for (const engine::Ref<engine::Collider>& entry : inRange) {
      engine::Collider* collider = entry.get();
      if (collider == nullptr) continue;
      // A destroyable is told to die and gets no push; the force is for bodies whose collider has
      // no IDestroyable.
      if (IDestroyable* victim = collider->GetComponent<IDestroyable>()) {
        victim->WhenDestroy(DieType::LaserOrExplosion);
      } else if (engine::Rigidbody* body = collider->attachedRigidbody()) {
        // The weight does not throw itself.
        if (body == rb.get()) continue;
        // A kinematic body does not react to forces, so it is freed first, and it stays free
        // afterwards.
        body->set_isKinematic(false);
        body->AddExplosionForce(smashForce, centre, smashRange);
      }
    }
  }
  if (engine::ParticleSystem* particles = effect.get()) particles->Play();
  onSmash.Invoke();
}

void Smasher::SetKinematic(bool kinematic) {
  if (engine::Rigidbody* body = rb.get()) body->set_isKinematic(kinematic);
}

}  // namespace flockguard
