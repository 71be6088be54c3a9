/*
 * Drops contacts while the simulation flag is up and hands the others to OnContactSave. Raising
 * the flag is immediate, while lowering it goes through a routine that waits for the end of the
 * frame.
 */
#include "game/trajectory/physic_react.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(PhysicReact) {
  type.Property("isSimulationEnabled", &PhysicReact::IsSimulationEnabled,
                &PhysicReact::SetIsSimulationEnabled);
}

void PhysicReact::SetIsSimulationEnabled(bool enabled) {
  // A clear still pending from an earlier call is cancelled, so the latest call decides the flag.
  StopRoutine(clearing_);
  clearing_ = {};
  if (enabled) {
    isSimulationEnabled = true;
    return;
  }
  if (isActiveAndEnabled()) {
    clearing_ = StartRoutine(ClearAtEndOfFrame());
  } else {
    isSimulationEnabled = false;  // no frame will end for it
  }
}

engine::Routine PhysicReact::ClearAtEndOfFrame() {
  co_await engine::EndOfFrame{};
  isSimulationEnabled = false;
}

void PhysicReact::OnCollisionEnter(const engine::Collision& collision) {
  if (!isSimulationEnabled) OnContactSave(collision);
}

}  // namespace flockguard
