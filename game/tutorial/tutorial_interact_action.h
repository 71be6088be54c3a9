#pragma once

#include "engine/core/callback_list.h"
#include "engine/core/ref.h"
#include "game/tutorial/tutorial_action.h"

namespace flockguard {

class Interactable;

// Waits for an ability to act on an object (a scalable one: to scale it). It reports the first
// interaction only. It starts by itself.
class TutorialInteractAction final : public TutorialAction {
  FG_REFLECTED(TutorialInteractAction, TutorialAction)

 public:
  void Start() override;
  void OnDestroy() override;

  void StartActions() override;
  void ClearActions();

  engine::Ref<Interactable> interactObj;
  engine::CallbackList onInteract;

 private:
  engine::Ref<Interactable> listened_;
  int interactListener_ = 0;
  int clearListener_ = 0;
};

}  // namespace flockguard
