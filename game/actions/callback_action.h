#pragma once

#include <functional>

#include "game/actions/action_base.h"

namespace flockguard {

// Calls what code gave it in Init.
class CallbackAction : public ActionBase {
  FG_REFLECTED(CallbackAction, ActionBase)

 public:
  void Init(std::function<void()> callback) { callback_ = std::move(callback); }
  void Fire() override;

 private:
  std::function<void()> callback_;
};

}  // namespace flockguard
