/*
 * Switches a rigidbody between held and resting: OnDown makes it kinematic, so physics does not
 * pull it away while it is carried, and OnUp returns it to the resting state that Start also
 * applies. The callbacks run after the body has changed; without a body they still run.
 */
#include "game/abilities/touch_movable_object.h"

#include "engine/log/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/type_builder.h"
#include "game/units/changing_visual_object.h"

namespace flockguard {

FG_DEFINE_TYPE(TouchMovableObject) {
  type.Field("isKinematicAfter", &TouchMovableObject::isKinematicAfter)
      .Field("onTake", &TouchMovableObject::onTake)
      .Field("onDrop", &TouchMovableObject::onDrop)
      .Method("OnDown", &TouchMovableObject::OnDown)
      .Method("OnUp", &TouchMovableObject::OnUp);
}

void TouchMovableObject::Start() {
  rb_ = GetComponent<engine::Rigidbody>();
  visual_ = GetComponent<ChangingVisualObject>();
  if (!rb_)
    engine::Log::Error("TouchMovableObject on '{}' has no Rigidbody on its object; it cannot fall",
                       gameObject().name());
  ApplyRestingBody();
}

void TouchMovableObject::OnDown() {
  if (engine::Rigidbody* body = rb_.get()) body->set_isKinematic(true);
  onTake.Invoke();
}

void TouchMovableObject::OnUp() {
  ApplyRestingBody();
  onDrop.Invoke();
}

// With isKinematicAfter false, physics moves the body again; with true it stays where it was let
// go.
void TouchMovableObject::ApplyRestingBody() {
  if (engine::Rigidbody* body = rb_.get()) body->set_isKinematic(isKinematicAfter);
}

}  // namespace flockguard
