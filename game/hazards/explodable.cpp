#include "game/hazards/explodable.h"

#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/type_builder.h"
#include "game/hazards/explosion.h"
#include "game/units/unit.h"

namespace flockguard {

FG_DEFINE_TYPE(Explodable) {
  type.Field("explosionEffect", &Explodable::explosionEffect)
      .Field("explosionLayer", &Explodable::explosionLayer)
      .Field("explosionRadius", &Explodable::explosionRadius)
      .Field("explosionForce", &Explodable::explosionForce)
      .Property("IsDestroy", &Explodable::IsDestroy, &Explodable::set_IsDestroy)
      .Property("CanExplodeByUnit", &Explodable::CanExplodeByUnit,
                &Explodable::SetCanExplodeByUnit);
}

void Explodable::Start() {
  canExplodeByUnit_ = false;
  // The effect waits in the scene as the original of the copy left by the blast.
  if (engine::GameObject* effect = explosionEffect.get()) effect->SetActive(false);
  rb_ = GetComponent<engine::Rigidbody>();
}

void Explodable::OnCollisionEnter(const engine::Collision& collision) {
  if (!canExplodeByUnit_) return;
  const engine::GameObject* other = collision.gameObject();
  const Unit* unit = other != nullptr ? other->GetComponent<Unit>() : nullptr;
  if (unit == nullptr || unit->IsPlayerUnit()) return;
  WhenDestroy(DieType::LaserOrExplosion);
}

void Explodable::WhenDestroy(DieType /*type*/) {
  isDestroy_ = true;
  // Its object goes only at the end of the frame: a second hit before then must not blast again.
  if (exploded_) return;
  exploded_ = true;
  Explosion{explosionRadius, explosionForce, explosionLayer}.Detonate(gameObject(),
                                                                      explosionEffect.get());
}

}  // namespace flockguard
