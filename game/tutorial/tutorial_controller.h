#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace flockguard {

// Marks the tutorial of the loaded scene. A newer one replaces the one before.
class TutorialController final : public engine::Behaviour {
  FG_REFLECTED(TutorialController, engine::Behaviour)

 public:
  static TutorialController* Instance() { return instance_.get(); }

  void Awake() override;

 private:
  static inline engine::Ref<TutorialController> instance_;
};

}  // namespace flockguard
