/*
 * Shows or hides a tab's panel through its root, and lets the panel close itself and report it.
 */
#include "game/ui/tab_group_element.h"

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"
#include "game/toolkit/root_provider.h"

namespace flockguard {

FG_DEFINE_TYPE(TabGroupElement) {
  type.Field("_root", &TabGroupElement::root)
      .Method("Show", &TabGroupElement::Show)
      .Method("Hide", &TabGroupElement::Hide)
      .Method("Close", &TabGroupElement::Close);
}

void TabGroupElement::Show() {
  if (root) {
    root->TryEnable();
  } else {
    engine::Log::Warning("tab panel '{}' has no _root to show", gameObject().name());
  }
}

void TabGroupElement::Hide() {
  if (root) root->TryDisable();
}

void TabGroupElement::Close() {
  // Hidden first, so listeners are told about a panel that is already off; Hide alone notifies
  // nobody.
  Hide();
  closed_.Invoke(*this);
}

}  // namespace flockguard
