#pragma once

#include <vector>

#include "game/actions/action_base.h"

namespace flockguard {

// Fires each of its actions, in list order.
class SeriesAction : public ActionBase {
  FG_REFLECTED(SeriesAction, ActionBase)

 public:
  void Fire() override;

  std::vector<engine::Ref<ActionBase>> actions;
};

}  // namespace flockguard
