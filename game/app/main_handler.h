#pragma once

#include "engine/core/behaviour.h"

namespace flockguard {

// Marks the object that outlives scene loads: the first one becomes Instance and survives; any
// later one destroys its own object.
class MainHandler final : public engine::Behaviour {
  FG_REFLECTED(MainHandler, engine::Behaviour)

 public:
  static MainHandler* Instance() { return instance_.get(); }
  void Awake() override;

 private:
  static inline engine::Ref<MainHandler> instance_;
};

}  // namespace flockguard
