#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"
#include "engine/core/ref.h"

namespace flockguard {

// An invisible volume of a tutorial scene that tells when a unit (by default only a player
// unit) walks in or out. By default it goes away when it fires, so it fires once.
class TutorialTrigger final : public engine::Behaviour {
  FG_REFLECTED(TutorialTrigger, engine::Behaviour)

 public:
  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  bool onlyPlayerUnits = true;
  bool destroyOnTrigger = true;
  engine::CallbackList onTriggerEnter;
  engine::CallbackList onTriggerExit;
  engine::Ref<engine::Collider> trigger;

 private:
  void Fire(const engine::Collider& other, const engine::CallbackList& event);

  // Set once it asked for its destruction: others arriving in the same step are not told.
  bool fired_ = false;
};

}  // namespace flockguard
