#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace flockguard {

class Scalable;

// A spinning blade: whatever destroyable touches its volume while it spins dies of it. Shrunk
// with the scale gun down to `scaleForTurnOff` it stops; grown again it spins again.
class Saw final : public engine::Behaviour {
  FG_REFLECTED(Saw, engine::Behaviour)

 public:
  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;

  void CheckScale();

  engine::Vector3 scaleForTurnOff{0, 0, 0};
  float rotateSpeed = 10;  // degrees per frame
  engine::Ref<Scalable> scalable;
  bool logicEnabled = true;
  // Raised when the blade kills, for its sound.
  engine::CallbackList onCut;

 private:
  void Cut(engine::Collider& other);
};

}  // namespace flockguard
