/*
 * Settles on an animator in Awake and passes each SetShot on to it as a trigger; without an
 * animator SetShot does nothing.
 */
#include "game/units/swat_animations.h"

#include "engine/anim/animator.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(SwatAnimations) {
  type.Field("anim", &SwatAnimations::anim).Method("SetShot", &SwatAnimations::SetShot);
}

void SwatAnimations::Awake() {
  if (!anim) anim = GetComponentInChildren<engine::Animator>(true);
}

void SwatAnimations::SetShot() {
  if (engine::Animator* animator = anim.get()) animator->SetTrigger(shotKey);
}

}  // namespace flockguard
