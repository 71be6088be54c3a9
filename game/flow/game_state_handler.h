#pragma once

#include "engine/core/behaviour.h"
#include "game/framework/event_disposal.h"
#include "game/framework/notification.h"

namespace flockguard {

// Whether play has started ("StartGame") and not ended since ("EndGame"), and the pause flag.
class GameStateHandler final : public engine::Behaviour {
  FG_REFLECTED(GameStateHandler, engine::Behaviour)

 public:
  void Awake() override;
  void OnDestroy() override;

  bool IsStarted() const { return isStarted_; }
  bool IsPaused() const { return isPaused_; }
  // Flips the pause flag whatever `isActive` says: each "Pause" toggles, there is no resume.
  void SetPause(bool isActive);

  Notification<> Started;
  Notification<> Ended;

 private:
  void OnStarted();
  void OnEnded();

  bool isStarted_ = false;
  bool isPaused_ = false;
  EventDisposal dispose_;
};

}  // namespace flockguard
