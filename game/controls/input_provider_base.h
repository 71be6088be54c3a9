#pragma once

#include "engine/core/behaviour.h"
#include "game/flow/game_logic.h"

namespace flockguard {

// A value that gameplay polls every frame, made from the primary pointer (a finger or the
// mouse). Providers change it only while the level loop's play has started.
template <typename T>
class InputProviderBase : public engine::Behaviour {
 public:
  void Update() final {
    if (IsActive()) Step();
  }

  const T& Value() const { return value_; }
  bool IsPointerDown() const { return isPointerDown_; }

  virtual void ClearInput() {
    value_ = T{};
    isPointerDown_ = false;
  }
  static bool IsActive() { return GameLogic::IsStarted(); }

 protected:
  // One frame of play.
  virtual void Step() = 0;

  T value_{};
  bool isPointerDown_ = false;
};

}  // namespace flockguard
