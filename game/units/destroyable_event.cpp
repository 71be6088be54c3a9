#include "game/units/destroyable_event.h"

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(DestroyableEvent) {
  type.Field("anim", &DestroyableEvent::anim)
      .Field("destroyableEvent", &DestroyableEvent::destroyableEvent)
      .Property("IsDestroy", &DestroyableEvent::IsDestroy, &DestroyableEvent::set_IsDestroy);
}

void DestroyableEvent::WhenDestroy(DieType type) {
  // The component goes only at the end of the frame; a second hit before then is not a reaction.
  if (reacted_) return;
  reacted_ = true;
  if (engine::Animator* animator = anim.get()) animator->SetTrigger(destroyKey);
  if (type == DieType::LaserOrExplosion) destroyableEvent.Invoke();
  engine::Destroy(this);
}

}  // namespace flockguard
