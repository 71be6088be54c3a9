#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"
#include "engine/core/ref.h"
#include "game/units/destroyable.h"

namespace engine {
class Animator;
}

namespace flockguard {

// A level object that reacts once to being destroyed: it plays its "Destroy" animation and, when
// a laser or a blast did it, raises its event (a wall opening, a weight released).
class DestroyableEvent final : public engine::Behaviour, public IDestroyable {
  FG_REFLECTED(DestroyableEvent, engine::Behaviour)

 public:
  static constexpr std::string_view destroyKey = "Destroy";

  // Never set here: it may be hit again until the component is gone at the end of the frame.
  bool IsDestroy() const override { return isDestroy_; }
  void set_IsDestroy(bool destroyed) override { isDestroy_ = destroyed; }
  void WhenDestroy(DieType type) override;

  engine::Ref<engine::Animator> anim;
  engine::CallbackList destroyableEvent;

 private:
  bool isDestroy_ = false;
  bool reacted_ = false;
};

}  // namespace flockguard
