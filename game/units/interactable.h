#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"

namespace flockguard {

// A level object an ability acts on; designers wire what happens when it does.
class Interactable : public engine::Behaviour {
  FG_REFLECTED(Interactable, engine::Behaviour)

 public:
  virtual void Interact();

  engine::CallbackList onInteract;
};

}  // namespace flockguard
