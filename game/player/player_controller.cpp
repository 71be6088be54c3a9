/*
 * Moves the player's body in the physics step: the stick gives a horizontal walk, the body turns
 * to face it, and walk and knock-back together become its velocity.
 */
#include "game/player/player_controller.h"

#include "engine/core/game_object.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/type_builder.h"
#include "game/combat/repulsion_damagable_effect.h"
#include "game/controls/joystick_input_provider.h"
#include "game/flow/game_logic.h"

namespace flockguard {

FG_DEFINE_TYPE(PlayerController) {
  type.Field("_input", &PlayerController::input).Field("speed", &PlayerController::speed);
}

void PlayerController::Awake() {
  body_ = gameObject().GetComponent<engine::Rigidbody>();
  knockBack_ = gameObject().GetComponent<RepulsionDamagableEffect>();
}

void PlayerController::FixedUpdate() {
  if (!body_) return;
  engine::Vector3 walk{0, 0, 0};
  // Without input, or before the game has started, the walk stays zero while knock-back and
  // falling still apply.
  if (input && GameLogic::IsStarted()) {
    const engine::Vector2 stick = input->Value();
    // The stick's y becomes world z: at speed 5, (0.6, 0.8) gives (3, 0, 4).
    walk = engine::Vector3{stick.x, 0, stick.y} * speed;
  }
  // A zero walk has no direction, so the body keeps its last facing; knock-back does not turn it.
  if (engine::Magnitude(walk) > 0) body_->MoveRotation(engine::LookRotation(walk));
  const engine::Vector3 push = knockBack_ ? knockBack_->CurrentPunchForce() : engine::Vector3{};
  // The body's own vertical velocity is kept so that falling goes on; the push's y is left out.
  body_->set_velocity({walk.x + push.x, body_->velocity().y, walk.z + push.z});
}

}  // namespace flockguard
