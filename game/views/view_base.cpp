/*
 * Forwards showing and hiding to an optional root provider; both methods are also registered by
 * name for the reflection system.
 */
#include "game/views/view_base.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(ViewBase) {
  type.Field("Root", &ViewBase::root)
      .Method("Enable", &ViewBase::Enable)
      .Method("Disable", &ViewBase::Disable);
}

void ViewBase::Enable() {
  if (root) root->TryEnable();
}

void ViewBase::Disable() {
  if (root) root->TryDisable();
}

}  // namespace flockguard
