#include "game/framework/main_event_listener.h"

#include "engine/reflect/type_builder.h"
#include "game/framework/event_manager.h"

namespace flockguard {

FG_DEFINE_TYPE(MainEventListener) {
  type.Field("_event", &MainEventListener::_event)
      .Field("_callback", &MainEventListener::_callback);
}

void MainEventListener::OnEnable() {
  AddTo(EventManager::Add(_event, [this] { _callback.Invoke(); }), _disposal);
}

void MainEventListener::OnDisable() {
  _disposal.Dispose();
}

}  // namespace flockguard
