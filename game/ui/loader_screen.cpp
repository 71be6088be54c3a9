/*
 * Makes the loader screen that woke last reachable through a static reference.
 */
#include "game/ui/loader_screen.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(LoaderScreen) {}

void LoaderScreen::Awake() {
  instance_ = this;
}

}  // namespace flockguard
