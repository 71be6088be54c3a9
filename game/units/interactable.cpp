/*
 * Passes an interaction on to the onInteract callbacks; subclasses can override Interact to change
 * that.
 */
#include "game/units/interactable.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(Interactable) {
  type.Field("onInteract", &Interactable::onInteract).Method("Interact", &Interactable::Interact);
}

void Interactable::Interact() {
  onInteract.Invoke();
}

}  // namespace flockguard
