/*
 * While the pointer is dragged over a Scalable and the ability can be used, each call passes on
 * scaleStrange without any frame time, so the speed of the change follows the call rate.
 */
#include "game/abilities/scale_gun_ability.h"

#include "engine/physics/collider.h"
#include "engine/reflect/type_builder.h"
#include "game/units/scalable.h"

namespace flockguard {

FG_DEFINE_TYPE(ScaleGunAbility) {
  type.Field("scaleStrange", &ScaleGunAbility::scaleStrange);
}

void ScaleGunAbility::MousePointDragMove() {
  Ability::MousePointDragMove();
  hit_ = GetHitInPointFromMouse(abilityLayers);
  const engine::Collider* target = hit_.collider.get();
  if (target == nullptr || !CanUseAbility()) return;
  if (auto* scalable = target->gameObject().GetComponent<Scalable>())
    scalable->ChangeScale(scaleStrange);
}

}  // namespace flockguard
