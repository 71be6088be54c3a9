/*
 * Settles in Awake which handler stays, using the shared instance_.
 */
#include "game/app/main_handler.h"

#include "engine/core/world.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(MainHandler) {}

void MainHandler::Awake() {
  if (!instance_) {
    instance_ = this;
    engine::DontDestroyOnLoad(gameObject());
  } else if (instance_.get() != this) {
    engine::Destroy(&gameObject());
  }
}

}  // namespace flockguard
