#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/routine.h"
#include "engine/physics/collision.h"

namespace flockguard {

// Reacts to contacts that happen in play, not in a prediction: the flag holds from the start of
// a prediction to the end of the frame it ended in.
class PhysicReact : public engine::Behaviour {
  FG_REFLECTED(PhysicReact, engine::Behaviour)

 public:
  bool IsSimulationEnabled() const { return isSimulationEnabled; }
  // On at once; off only at the end of the current frame.
  void SetIsSimulationEnabled(bool enabled);

  void OnCollisionEnter(const engine::Collision& collision) override;

 protected:
  virtual void OnContactSave(const engine::Collision&) {}

 private:
  bool isSimulationEnabled = false;
  engine::Routine ClearAtEndOfFrame();

  engine::RoutineId clearing_{};
};

}  // namespace flockguard
