// The player's body walks where the joystick points, only during play, with its knock-back.
#include "game/player/player_controller.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/event_system.h"
#include "engine/ui/joystick.h"
#include "game/combat/damage_parameter.h"
#include "game/combat/damageable.h"
#include "game/controls/joystick_input_provider.h"
#include "game/framework/event_manager.h"
#include "game/framework/game_states_em.h"
#include "tests/support/game/loop_fixture.h"

namespace flockguard::test::player_controller_test {
namespace {

// Builds a level with game logic, an input provider and a player, so that tests steer only by
// posting touches and raising game events, and judge the result by the body's velocity.
class PlayerControllerTest : public LoopTest {
 protected:
  PlayerControllerTest() {
    Write("Resources/Configs/InputConfig.json", R"({"$type": "InputConfig"})");
    Write("Resources/Configs/GameLoopDelaysConfig.json", R"({"$type": "GameLoopDelaysConfig"})");
    TemplateLevels(0, 1);
    Scene(R"({"id": "logic", "name": "Game Logic", "components": [
        {"type": "SimpleLevelGenerator", "id": "generator"},
        {"type": "LevelManager", "fields": {"Generators": [{"$ref": "generator"}]}},
        {"type": "GameStateHandler", "id": "states"},
        {"type": "GameLogic", "fields": {"States": {"$ref": "states"}}}]},
      {"name": "Provider", "components": [{"type": "JoystickInputProvider", "id": "provider"}]},
      {"name": "Player", "components": [
        {"type": "Rigidbody", "fields": {"useGravity": false}},
        {"type": "RepulsionDamagableEffect", "fields": {"SetsVelocity": false}},
        {"type": "Damageable", "fields": {"_team": "Player"}},
        {"type": "PlayerController", "fields": {"_input": {"$ref": "provider"}, "speed": 3}}]})");
    // The stick is made in code and not in the scene text, so it is linked by hand, before the
    // first step runs the components.
    world.Find("Provider")->GetComponent<JoystickInputProvider>()->joystick = &MakeStick();
    Step();
  }

  // Up on the stick, half way to its rim.
  void Touch(bool down) {
    // Press and release share touch 0 and the same point, so the release ends the touch that the
    // press began.
    input.Post(engine::InputEvent::Touch(
        down ? engine::InputEventKind::TouchDown : engine::InputEventKind::TouchUp, 0, {540, 460}));
  }

  engine::Vector3 Velocity() {
    return world.Find("Player")->GetComponent<engine::Rigidbody>()->velocity();
  }

  // Members are built before the constructor's body runs, so input and events already exist when
  // the scene and the stick are made.
  engine::Input input{world};
  engine::EventSystem events{world};
};

TEST_F(PlayerControllerTest, WalksWhereTheStickPointsOnlyDuringPlay) {
  // The finger stays down for the whole test, so the velocity changes only because play starts and
  // ends.
  Touch(true);
  Step(3);
  EXPECT_EQ(Velocity().z, 0) << "play has not started";

  EventManager::Invoke(GameStatesEM::StartGame);
  Step(3);
  // The full speed of 3 from the scene, though the stick is only half way out: the tilt gives the
  // direction here, not a slower walk.
  EXPECT_FLOAT_EQ(Velocity().z, 3) << "the finger down before play steers at once";
  EXPECT_NEAR(world.Find("Player")->transform().forward().z, 1, 1e-4f) << "faces its walk";

  EventManager::Invoke(GameStatesEM::EndGame);
  Step(3);
  // The finger is still down, so it is the end of play that stops the body.
  EXPECT_EQ(Velocity().z, 0) << "play is over";
}

TEST_F(PlayerControllerTest, AKnockBackAddsToTheWalk) {
  EventManager::Invoke(GameStatesEM::StartGame);
  Touch(true);
  Step(2);
  // The push runs along x and the walk along z, so each can be checked on its own axis. The damage
  // comes from the Enemy team because the body belongs to Player.
  world.Find("Player")->GetComponent<Damageable>()->DealDamage(
      1, DamageableTeam::Enemy,
      {std::make_shared<RepulsionParameter>(engine::Vector3{2, 0, 0}, 1)});
  Step(2);
  EXPECT_GT(Velocity().x, 1.5f) << "the push";
  // The walk must keep its exact speed during the push, neither replaced nor slowed by it.
  EXPECT_FLOAT_EQ(Velocity().z, 3) << "and the walk";
  Touch(false);
  Step(4);
  EXPECT_EQ(Velocity().z, 0) << "the release stops the walk";
}

}  // namespace
}  // namespace flockguard::test::player_controller_test
