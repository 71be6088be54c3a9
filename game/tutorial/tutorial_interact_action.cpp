/*
 * Relays the first interaction with one object as this step's own event, then detaches. Start
 * calls StartActions, which attaches the relay; the relay raises onInteract, whose own listener
 * calls ClearActions.
 */
#include "game/tutorial/tutorial_interact_action.h"

#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"
#include "game/units/interactable.h"

namespace flockguard {

FG_DEFINE_TYPE(TutorialInteractAction) {
  type.Field("interactObj", &TutorialInteractAction::interactObj)
      .Field("onInteract", &TutorialInteractAction::onInteract)
      .Method("ClearActions", &TutorialInteractAction::ClearActions);
}

void TutorialInteractAction::Start() {
  StartActions();
}

void TutorialInteractAction::OnDestroy() {
  ClearActions();
}

void TutorialInteractAction::StartActions() {
  Interactable* target = interactObj.get();
  if (target == nullptr) {
    engine::Log::Error("TutorialInteractAction '{}': no interactObj set; nothing to wait for",
                       name());
    return;
  }
  ClearActions();
  const engine::Ref<TutorialInteractAction> self(this);
  interactListener_ = target->onInteract.AddListener([self](const engine::Argument&) {
    if (self) self->onInteract.Invoke();
  });
  listened_ = target;
  // Added once and kept through ClearActions, so a restarted step again stops after one
  // interaction.
  if (clearListener_ == 0) {
    clearListener_ = onInteract.AddListener([self](const engine::Argument&) {
      if (self) self->ClearActions();
    });
  }
}

void TutorialInteractAction::ClearActions() {
  // After an interaction this runs from within the target's own event, so it removes the very
  // listener that is being called.
  if (Interactable* target = listened_.get()) target->onInteract.RemoveListener(interactListener_);
  listened_ = nullptr;
  interactListener_ = 0;
}

}  // namespace flockguard
