#include "game/framework/composite_custom_void_listener.h"

#include <cstddef>

#include "engine/reflect/type_builder.h"
#include "game/framework/event_manager.h"

namespace flockguard {

FG_DEFINE_TYPE(CompositeCustomVoidListener) {
  type.Field("_events", &CompositeCustomVoidListener::events);
}

void CompositeCustomVoidListener::OnEnable() {
  for (std::size_t i = 0; i < events.size(); ++i) {
    // By index rather than address: the records' storage is the designers' list, which may be
    // replaced while subscribed.
    AddTo(EventManager::Add(events[i].eventName,
                            [this, i] {
                              if (i < events.size()) events[i].callback.Invoke();
                            }),
          disposal_);
  }
}

void CompositeCustomVoidListener::OnDisable() {
  disposal_.Dispose();
}

}  // namespace flockguard
