#pragma once

#include <memory>

#include "game/meta/i_reward.h"

namespace flockguard {

class IntEvent;

// Raises a designer's event with the number the event asset holds.
class IntEventReward final : public IReward {
  FG_REFLECTED(IntEventReward, IReward)

 public:
  // Without an event nothing is raised, and that is logged once.
  void TakeReward() override;
  bool CanTakeReward() const override { return event != nullptr; }

  std::shared_ptr<IntEvent> event;

 private:
  bool reportedMissingEvent_ = false;
};

}  // namespace flockguard
