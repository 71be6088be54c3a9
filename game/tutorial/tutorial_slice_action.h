#pragma once

#include "engine/core/callback_list.h"
#include "engine/core/ref.h"
#include "game/tutorial/tutorial_action.h"

namespace flockguard {

class Sliceable;

// Waits for an object to be cut; every cut after StartActions is reported.
class TutorialSliceAction final : public TutorialAction {
  FG_REFLECTED(TutorialSliceAction, TutorialAction)

 public:
  void OnDestroy() override;

  void StartActions() override;

  engine::Ref<Sliceable> sliceable;
  engine::CallbackList onSlice;

 private:
  void StopListening();

  engine::Ref<Sliceable> listened_;
  int sliceListener_ = 0;
};

}  // namespace flockguard
