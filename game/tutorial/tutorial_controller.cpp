/*
 * Keeps one current tutorial: a controller that wakes destroys the earlier one, if there is one,
 * and takes its place.
 */
#include "game/tutorial/tutorial_controller.h"

#include "engine/core/world.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(TutorialController) {}

void TutorialController::Awake() {
  if (instance_ && instance_.get() != this) engine::Destroy(instance_.get());
  instance_ = this;
}

}  // namespace flockguard
