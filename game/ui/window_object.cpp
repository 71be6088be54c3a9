/*
 * Switches a window's body on and off, running the callbacks that go with each change.
 */
#include "game/ui/window_object.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(WindowObject) {
  type.Field("body", &WindowObject::body).Method("Deactivate", &WindowObject::Deactivate);
}

void WindowObject::Activete(std::function<void(WindowObject&)> endActiveAction,
                            std::function<void()> closeAction) {
  // Overwritten even by an empty callback, so one from an earlier opening cannot run later.
  closeAction_ = std::move(closeAction);
  if (body) body->SetActive(true);
  if (endActiveAction) endActiveAction(*this);
}

void WindowObject::Deactivate() {
  if (closeAction_) closeAction_();
  if (body) body->SetActive(false);
}

}  // namespace flockguard
