/*
 * Invokes onClick on a pointer click, dropping the click while the button isn't interactable.
 */
#include "engine/ui/button.h"

#include "engine/reflect/type_builder.h"

namespace engine {

FG_DEFINE_TYPE(Button) {
  type.Field("onClick", &Button::onClick);
}

void Button::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine
