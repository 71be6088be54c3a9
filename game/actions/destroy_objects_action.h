#pragma once

#include <vector>

#include "game/actions/action_base.h"

namespace flockguard {

// Destroys several scene objects, in list order, at the end of the frame.
class DestroyObjectsAction : public ActionBase {
  FG_REFLECTED(DestroyObjectsAction, ActionBase)

 public:
  void Fire() override;

  std::vector<engine::Ref<engine::GameObject>> sceneObjects;
};

}  // namespace flockguard
