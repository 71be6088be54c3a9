#pragma once

#include <memory>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/abilities/ability.h"
#include "game/abilities/ability_info.h"
#include "tests/support/game/level_fixture.h"

namespace engine {
class Camera;
class Rigidbody;
}  // namespace engine

namespace flockguard::test {

// A small level seen from straight above by a camera 20 units up, with an Input that tests drive
// like a player: press, drag and release the mouse over world points, or move a finger. The
// ground is flagged static and has a renderer; units stand on layers "Player" and "Enemy".
class AbilityKindsTest : public LevelTest {
 protected:
  AbilityKindsTest();

  // An ability of kind `Kind`, as the session makes one: a child of the camera with a hand
  // object, set up before its first callbacks, with a charge of kCharge.
  template <typename Kind>
  Kind& MakeAbility(AbilityMoveType moveType = AbilityMoveType::MousePoint) {
    engine::World::Batch batch(world);
    engine::GameObject& object = world.CreateGameObject(Kind::StaticType().name());
    Kind& ability = object.AddComponent<Kind>();
    SetUpAbility(ability, moveType);
    return ability;
  }

  engine::Vector2 ScreenOf(const engine::Vector3& world) const;
  // Each steps one frame.
  void PressAt(const engine::Vector3& world);
  void DragTo(const engine::Vector3& world);
  void Release();
  void FingerDown(engine::Vector2 at);
  void FingerMove(engine::Vector2 by);
  void FingerUp();

  // A solid box with a body (kinematic unless `dynamic`), on layer Default.
  engine::Rigidbody& Crate(const char* name, const engine::Vector3& centre, bool dynamic);

  static constexpr float kCharge = 10;
  static constexpr float kCameraHeight = 20;

  engine::Input input{world};
  engine::Camera* camera = nullptr;
  engine::GameObject* ground = nullptr;
  std::shared_ptr<AbilityInfo> info = std::make_shared<AbilityInfo>();

 private:
  void SetUpAbility(Ability& ability, AbilityMoveType moveType);

  engine::Vector2 finger_{0, 0};
};

}  // namespace flockguard::test
