/*
 * Subscribes to the chosen bus event when the component is enabled and drops the subscription when
 * it is disabled; `disposal_` holds the token in between.
 */
#include "game/framework/main_event_listener.h"

#include "engine/reflect/type_builder.h"
#include "game/framework/event_manager.h"

namespace flockguard {

FG_DEFINE_TYPE(MainEventListener) {
  type.Field("_event", &MainEventListener::event).Field("_callback", &MainEventListener::callback);
}

void MainEventListener::OnEnable() {
  AddTo(EventManager::Add(event, [this] { callback.Invoke(); }), disposal_);
}

void MainEventListener::OnDisable() {
  disposal_.Dispose();
}

}  // namespace flockguard
