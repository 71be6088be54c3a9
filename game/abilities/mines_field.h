#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace flockguard {

class Mine;

// A field of mines the mine hand drags over the level. Over a movable object (anything neither
// static nor a unit) its mines turn red and it cannot be placed; placed, its mines are armed.
class MinesField final : public engine::Behaviour {
  FG_REFLECTED(MinesField, engine::Behaviour)

 public:
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  void TurnMines(bool active);
  // Arms the mines, or destroys the field where it cannot be placed.
  void PlaceField();

  bool CanPlace() const { return canPlace_; }

  std::vector<engine::Ref<Mine>> mines;

 private:
  bool canPlace_ = true;
};

}  // namespace flockguard
