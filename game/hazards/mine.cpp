/*
 * Goes off when a unit that is not the player's enters its trigger while activate is set, and
 * leaves the hits, the effect and its own destruction to Explosion.
 */
#include "game/hazards/mine.h"

#include "engine/assets/template.h"
#include "engine/math/color.h"
#include "engine/physics/collider.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/hazards/explosion.h"
#include "game/units/unit.h"

namespace flockguard {

FG_DEFINE_TYPE(Mine) {
  type.Field("explosionEffect", &Mine::explosionEffect)
      .Field("explosionLayer", &Mine::explosionLayer)
      .Field("explosionRadius", &Mine::explosionRadius)
      .Field("explosionForce", &Mine::explosionForce)
      .Field("render", &Mine::render)
      .Field("Activate", &Mine::activate)
      .Method("SetActivateVisual", &Mine::SetActivateVisual);
}

void Mine::OnTriggerEnter(engine::Collider& other) {
  if (!activate) return;
  // Asks the entering collider itself rather than its parents, unlike DestroingTrigger.
  const Unit* unit = other.GetComponent<Unit>();
  if (unit == nullptr || unit->IsPlayerUnit()) return;
  // Several units may step in within one physics step: the mine goes off once.
  activate = false;
  Explosion{explosionRadius, explosionForce, explosionLayer}.Detonate(gameObject(),
                                                                      explosionEffect.get());
}

// Changes only the colour, white for active and red for not; whether the mine can go off depends
// on activate, which stays as it is.
void Mine::SetActivateVisual(bool active) {
  if (engine::Renderer* look = render.get())
    look->material()->color = active ? engine::colors::white : engine::colors::red;
}

}  // namespace flockguard
