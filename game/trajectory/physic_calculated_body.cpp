/*
 * Keeps a static list of the enabled bodies and switches them all in and out of simulation
 * together. Enabling and disabling a body adds and removes it, and the two static calls walk the
 * list. They are meant to be paired around a prediction.
 */
#include "game/trajectory/physic_calculated_body.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/reflect/type_builder.h"
#include "game/trajectory/physic_react.h"

namespace flockguard {

FG_DEFINE_TYPE(PhysicCalculatedBody) {
  type.Field("_disableBySimulation", &PhysicCalculatedBody::_disableBySimulation)
      .Field("_reactors", &PhysicCalculatedBody::_reactors);
}

void PhysicCalculatedBody::Awake() {
  rb_ = gameObject().GetComponent<engine::Rigidbody>();
}

void PhysicCalculatedBody::OnEnable() {
  registered_.emplace_back(this);
}

void PhysicCalculatedBody::OnDisable() {
  // Entries whose body is already gone are dropped along with this one.
  std::erase_if(registered_, [this](const engine::Ref<PhysicCalculatedBody>& body) {
    return !body || body.get() == this;
  });
}

void PhysicCalculatedBody::StartSimulation() {
  for (const engine::Ref<PhysicCalculatedBody>& body : registered_) {
    if (!body) continue;
    body->isSimulate_ = true;
    for (const engine::Ref<engine::Behaviour>& component : body->_disableBySimulation)
      if (component) component->set_enabled(false);
    for (const engine::Ref<PhysicReact>& reactor : body->_reactors)
      if (reactor) reactor->SetIsSimulationEnabled(true);
  }
}

void PhysicCalculatedBody::EndSimulation() {
  // A copy: a listener may switch bodies off.
  const std::vector<engine::Ref<PhysicCalculatedBody>> bodies = registered_;
  for (const engine::Ref<PhysicCalculatedBody>& body : bodies) {
    // A listener of an earlier body may have destroyed this one, and the copied handle then reads
    // as empty.
    if (!body) continue;
    body->isSimulate_ = false;
    for (const engine::Ref<engine::Behaviour>& component : body->_disableBySimulation)
      if (component) component->set_enabled(true);
    for (const engine::Ref<PhysicReact>& reactor : body->_reactors)
      if (reactor) reactor->SetIsSimulationEnabled(false);
    // Listeners come last, so they find their own body out of simulation, its components on and
    // its reactors told. Bodies later in the list are still marked as simulating.
    for (const std::function<void()>& listener : body->OnEndSimulate)
      listener();
  }
}

}  // namespace flockguard
