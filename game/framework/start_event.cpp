/*
 * Invokes the callbacks wired in the `onStart` field when `Start` runs.
 */
#include "game/framework/start_event.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(StartEvent) {
  type.Field("onStart", &StartEvent::onStart);
}

void StartEvent::Start() {
  onStart.Invoke();
}

}  // namespace flockguard
