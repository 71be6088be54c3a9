/*
 * Switches a view on and off through its Root; without a Root both calls do nothing.
 */
#include "game/ui/view_base.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(ViewBase) {
  type.Field("Root", &ViewBase::Root)
      .Method("Enable", &ViewBase::Enable)
      .Method("Disable", &ViewBase::Disable);
}

void ViewBase::Enable() {
  if (Root) Root->TryEnable();
}

void ViewBase::Disable() {
  if (Root) Root->TryDisable();
}

}  // namespace flockguard
