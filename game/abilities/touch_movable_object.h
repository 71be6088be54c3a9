#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"
#include "engine/core/ref.h"

namespace engine {
class Rigidbody;
}

namespace flockguard {

class ChangingVisualObject;

// A level object the move hand can carry. Its body is kinematic while held; when let go it
// falls, or stays where it is left when `isKinematicAfter` is set.
class TouchMovableObject final : public engine::Behaviour {
  FG_REFLECTED(TouchMovableObject, engine::Behaviour)

 public:
  void Start() override;

  void OnDown();
  void OnUp();

  // Taken when it starts.
  engine::Rigidbody* Rb() const { return rb_.get(); }
  ChangingVisualObject* Visual() const { return visual_.get(); }

  bool isKinematicAfter = false;
  engine::CallbackList onTake;
  engine::CallbackList onDrop;

 private:
  void ApplyRestingBody();

  engine::Ref<engine::Rigidbody> rb_;
  engine::Ref<ChangingVisualObject> visual_;
};

}  // namespace flockguard
