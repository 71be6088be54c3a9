#pragma once

#include <memory>

#include "game/meta/i_reward.h"

namespace flockguard {

class VoidEvent;

// Raises a designer's event that carries nothing.
class VoidEventReward final : public IReward {
  FG_REFLECTED(VoidEventReward, IReward)

 public:
  // Without an event nothing is raised, and that is logged once.
  void TakeReward() override;
  bool CanTakeReward() const override { return event != nullptr; }

  std::shared_ptr<VoidEvent> event;

 private:
  bool reportedMissingEvent_ = false;
};

}  // namespace flockguard
