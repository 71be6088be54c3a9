/*
 * Relays the cuts of one object as this step's own event. It does not start by itself:
 * StartActions must be called, and listening then lasts until a restart or destruction.
 */
#include "game/tutorial/tutorial_slice_action.h"

#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"
#include "game/slicing/sliceable.h"

namespace flockguard {

FG_DEFINE_TYPE(TutorialSliceAction) {
  type.Field("sliceable", &TutorialSliceAction::sliceable)
      .Field("onSlice", &TutorialSliceAction::onSlice);
}

void TutorialSliceAction::OnDestroy() {
  StopListening();
}

void TutorialSliceAction::StartActions() {
  Sliceable* target = sliceable.get();
  if (target == nullptr) {
    engine::Log::Error("TutorialSliceAction '{}': no sliceable set; nothing to wait for", name());
    // Returns before StopListening, so a start with an empty field leaves an earlier listener
    // attached.
    return;
  }
  // Listening twice would report every cut twice.
  StopListening();
  const engine::Ref<TutorialSliceAction> self(this);
  sliceListener_ = target->onSlice.AddListener([self](const engine::Argument&) {
    if (self) self->onSlice.Invoke();
  });
  listened_ = target;
}

void TutorialSliceAction::StopListening() {
  if (Sliceable* target = listened_.get()) target->onSlice.RemoveListener(sliceListener_);
  listened_ = nullptr;
  sliceListener_ = 0;
}

}  // namespace flockguard
