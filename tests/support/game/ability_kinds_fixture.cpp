/*
 * Sets up a level watched from overhead and turns world points into pointer input, so that
 * abilities are driven through the engine's input path. A gesture projects its point through the
 * camera, posts an input event and steps one frame, so its effects can be checked as soon as the
 * call returns. Mouse gestures take world points; finger gestures work in pixels from a remembered
 * position.
 */
#include "tests/support/game/ability_kinds_fixture.h"

#include <stdexcept>

#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/units/path_controller.h"

namespace flockguard::test {

AbilityKindsTest::AbilityKindsTest() {
  path->offsetPath = 0;
  MakePath({{0, 0, -8}, {0, 0, 8}});

  // The base fixture makes this box with a collider but no renderer, so the renderer is added
  // here.
  ground = world.Find("Ground");
  if (ground == nullptr) throw std::runtime_error("the level fixture has no ground");
  ground->set_isStatic(true);
  ground->AddComponent<engine::MeshRenderer>();

  engine::GameObject& eye = world.CreateGameObject("Camera");
  // A pitch of 90 degrees turns the camera's forward axis from +z to straight down.
  eye.transform().SetPositionAndRotation({0, kCameraHeight, 0}, engine::Euler(90, 0, 0));
  camera = &eye.AddComponent<engine::Camera>();

  info->abilityCharge = kCharge;
  info->chargeDecreasePerSecond = 2;
  info->chargeIncreasePerSecond = 1;
}

// Runs inside the batch opened by MakeAbility, so these fields are in place before the ability's
// first callbacks. Abilities made in one test share the same info.
void AbilityKindsTest::SetUpAbility(Ability& ability, AbilityMoveType moveType) {
  engine::GameObject& object = ability.gameObject();
  object.transform().SetParent(&camera->transform(), false);
  engine::GameObject& hand = world.CreateGameObject("Hand", &object.transform());
  ability.abilityInfo = info;
  ability.abilityObject = &hand;
  ability.moveType = moveType;
  ability.SetAbilityCamera(camera);
}

engine::Vector2 AbilityKindsTest::ScreenOf(const engine::Vector3& point) const {
  const engine::Vector3 screen = camera->WorldToScreenPoint(point);
  return {screen.x, screen.y};
}

void AbilityKindsTest::PressAt(const engine::Vector3& point) {
  input.Post(engine::InputEvent::Mouse(engine::InputEventKind::MouseDown, ScreenOf(point)));
  Step();
}

void AbilityKindsTest::DragTo(const engine::Vector3& point) {
  input.Post(engine::InputEvent::Mouse(engine::InputEventKind::MouseMove, ScreenOf(point)));
  Step();
}

void AbilityKindsTest::Release() {
  input.Post(
      engine::InputEvent::Mouse(engine::InputEventKind::MouseUp, engine::Input::mousePosition()));
  Step();
}

void AbilityKindsTest::FingerDown(engine::Vector2 at) {
  finger_ = at;
  input.Post(engine::InputEvent::Touch(engine::InputEventKind::TouchDown, 1, finger_));
  Step();
}

void AbilityKindsTest::FingerMove(engine::Vector2 by) {
  // Offsets add up: down at (100, 100) and two moves by (20, 0) send touches at (120, 100) and
  // (140, 100).
  finger_ += by;
  input.Post(engine::InputEvent::Touch(engine::InputEventKind::TouchMove, 1, finger_));
  Step();
}

void AbilityKindsTest::FingerUp() {
  input.Post(engine::InputEvent::Touch(engine::InputEventKind::TouchUp, 1, finger_));
  Step();
}

// The edge is 0.5, so a crate centred at y = 0.25 rests on the ground, whose top is at y = 0.
engine::Rigidbody& AbilityKindsTest::Crate(const char* name, const engine::Vector3& centre,
                                           bool dynamic) {
  engine::GameObject& crate = Box(name, centre, {0.5f, 0.5f, 0.5f}, true);
  auto& body = crate.AddComponent<engine::Rigidbody>();
  body.set_isKinematic(!dynamic);
  return body;
}

}  // namespace flockguard::test
