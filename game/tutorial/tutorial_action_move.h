#pragma once

#include "engine/core/callback_list.h"
#include "engine/core/ref.h"
#include "game/tutorial/tutorial_action.h"

namespace flockguard {

class TouchMovableObject;

// Waits for an object to be taken and then dropped by the hand. It reports the first take and
// the first drop, then stops listening. It starts by itself.
class TutorialActionMove final : public TutorialAction {
  FG_REFLECTED(TutorialActionMove, TutorialAction)

 public:
  void Start() override;
  void OnDestroy() override;

  void StartActions() override;
  void ClearActions();

  engine::Ref<TouchMovableObject> movableObject;
  engine::CallbackList onTake;
  engine::CallbackList onDrop;

 private:
  engine::Ref<TouchMovableObject> listened_;
  int takeListener_ = 0;
  int dropListener_ = 0;
  int clearListener_ = 0;
};

}  // namespace flockguard
