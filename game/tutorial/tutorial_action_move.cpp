/*
 * Relays the take and drop of one object as this step's own events, and detaches from the object
 * once a drop has been relayed. Start begins the wait, StartActions can begin it again, and
 * OnDestroy ends it.
 */
#include "game/tutorial/tutorial_action_move.h"

#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"
#include "game/abilities/touch_movable_object.h"

namespace flockguard {

FG_DEFINE_TYPE(TutorialActionMove) {
  type.Field("movableObject", &TutorialActionMove::movableObject)
      .Field("onTake", &TutorialActionMove::onTake)
      .Field("onDrop", &TutorialActionMove::onDrop)
      .Method("ClearActions", &TutorialActionMove::ClearActions);
}

void TutorialActionMove::Start() {
  StartActions();
}

void TutorialActionMove::OnDestroy() {
  ClearActions();
}

void TutorialActionMove::StartActions() {
  TouchMovableObject* target = movableObject.get();
  if (target == nullptr) {
    engine::Log::Error("TutorialActionMove '{}': no movableObject set; nothing to wait for",
                       name());
    return;
  }
  // Detaches from the earlier target first; otherwise a second start would report each take and
  // drop twice.
  ClearActions();
  const engine::Ref<TutorialActionMove> self(this);
  takeListener_ = target->onTake.AddListener([self](const engine::Argument&) {
    if (self) self->onTake.Invoke();
  });
  dropListener_ = target->onDrop.AddListener([self](const engine::Argument&) {
    if (self) self->onDrop.Invoke();
  });
  listened_ = target;
  // The step listens to its own onDrop to end itself. This listener is added once, with 0 meaning
  // not yet, and outlives ClearActions, so restarts reuse it.
  if (clearListener_ == 0) {
    clearListener_ = onDrop.AddListener([self](const engine::Argument&) {
      if (self) self->ClearActions();
    });
  }
}

void TutorialActionMove::ClearActions() {
  if (TouchMovableObject* target = listened_.get()) {
    target->onTake.RemoveListener(takeListener_);
    target->onDrop.RemoveListener(dropListener_);
  }
  listened_ = nullptr;
  takeListener_ = dropListener_ = 0;
}

}  // namespace flockguard
