// The pieces around the rig: the camera animation, the keyboard stepper, the stand-alone
// follower, and the components that drive a virtual camera.
#include <gtest/gtest.h>

#include <optional>

#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/input_script_player.h"
#include "engine/render/virtual_camera.h"
#include "engine/tween/tween_manager.h"
#include "game/camera_rig/camera_animator.h"
#include "game/camera_rig/camera_em.h"
#include "game/camera_rig/camera_manager_debug.h"
#include "game/camera_rig/follow_target.h"
#include "game/camera_rig/lock_camera_y.h"
#include "game/camera_rig/player_death_camera_shake.h"
#include "game/camera_rig/virtual_camera_player_target_setter.h"
#include "game/camera_rig/virtual_camera_position_reseter.h"
#include "game/framework/event_manager.h"
#include "game/framework/game_states_em.h"
#include "tests/game/camera_rig/rig_fixture.h"

namespace flockguard {
namespace {

using engine::Vector3;

// These tests cover the parts that work beside the rig's state switcher, each on a small scene of
// its own. The first two use the rig fixture to freeze the switcher during an animation and to
// step its states by key. FollowTarget runs alone, with a play state and a tween manager supplied
// by its fixture. The last group attaches components to one virtual camera and drives them through
// events, curves and frame steps.
class CameraRigCompanionsTest : public test::RigTest {};

TEST_F(CameraRigCompanionsTest, ACameraAnimationFreezesTheStatesUntilItEnds) {
  switcher->states = {Follow({0, 0, 0}, 0, 1)};
  auto& animation = switcher->gameObject().AddComponent<CameraAnimator>();
  animation.animator = &switcher->gameObject().AddComponent<engine::Animator>();
  manager->animator = &animation;
  target->transform().set_position({4, 0, 0});
  Step(5);
  int ended = 0;
  // The action counts how often the end is reported, and the final argument asks for the animator
  // to be switched off afterwards.
  manager->CameraAnimation()->Play(
      "Intro", [&] { ++ended; }, true);
  EXPECT_TRUE(switcher->IsFreezed());
  const Vector3 before = mover->transform().position();
  // The target jumps from x 4 to x 40 while the states are frozen. A switcher that still ran would
  // visibly move the camera during the next 30 frames.
  target->transform().set_position({40, 0, 0});
  Step(30);
  EXPECT_EQ(mover->transform().position(), before) << "the states do not move the camera";
  animation.EndAnimation();
  animation.EndAnimation();  // the action runs once
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(switcher->IsFreezed());
  EXPECT_FALSE(animation.animator->enabled()) << "needDisable switches the controller off";
  Step(30);
  // Once unfrozen, the same state picks the target up again at its new place, so nothing has to be
  // restarted after an animation.
  EXPECT_NEAR(mover->transform().position().x, 40, 1e-3f);
}

TEST_F(CameraRigCompanionsTest, TheDebugKeysStepThroughTheStates) {
  const auto a = Follow({}, 0), b = Follow({}, 0), c = Follow({}, 0);
  switcher->states = {a, b, c};
  switcher->gameObject().AddComponent<CameraManagerDebug>();
  engine::Input input{world};
  // Every press is followed by a release one frame later, so the second "e" counts as a new press
  // and not as a key held down.
  auto loaded = engine::InputScript::Parse(
      R"({"steps": [{"frame": 2, "press": "e"}, {"frame": 3, "release": "e"},
                    {"frame": 4, "press": "e"}, {"frame": 5, "release": "e"},
                    {"frame": 6, "press": "q"}, {"frame": 7, "release": "q"}]})",
      "keys.json");
  ASSERT_TRUE(loaded.script);
  engine::InputScriptPlayer player(world, std::move(*loaded.script));
  // Each check falls before the next press takes effect: the first "e" leads from a to b, the
  // second to c, and "q" goes back to b.
  Step(4);
  EXPECT_EQ(switcher->State(), b.get());
  Step(2);
  EXPECT_EQ(switcher->State(), c.get());
  Step(2);
  EXPECT_EQ(switcher->State(), b.get());
}

class FollowTargetTest : public engine::test::WorldTest {
 protected:
  FollowTargetTest() {
    followed = &engine::GameObject::Create("Followed").transform();
    followed->set_position({10, 20, 30});
    engine::GameObject& rig = engine::GameObject::Create("Follower");
    rig.transform().set_position({1, 2, 3});
    follower = &rig.AddComponent<FollowTarget>();
    follower->target = followed;
    follower->cameraSpeed = 1;  // each turn lasts one frame
    // The first callback reads the started member each time it is asked, so a test can start or
    // stop play by changing that field.
    RigPlayState::Connect([this] { return started; }, [] { return false; });
  }
  // The connected callback holds a pointer to this fixture and must be removed before the fixture
  // goes away, or later calls would reach a destroyed object.
  ~FollowTargetTest() override { RigPlayState::Disconnect(); }

  engine::TweenManager tweens{world};
  engine::Transform* followed = nullptr;
  FollowTarget* follower = nullptr;
  bool started = true;
};

// From (1, 2, 3) towards a target at (10, 20, 30) with offsets x 1, y 2, z 3.
TEST_F(FollowTargetTest, TheMoveTypeNamesTheCoordinatesTakenFromTheTarget) {
  // A coordinate named by the type becomes the target's minus the offset: 10 - 1 = 9, 20 - 2 = 18
  // and 30 - 3 = 27. The others keep their start values 1, 2 and 3, so OnlyZ ends at (1, 2, 27).
  struct Case {
    MoveType type;
    Vector3 expected;
  } const cases[] = {
      {MoveType::OnlyZ, {1, 2, 27}}, {MoveType::ZX, {9, 2, 27}}, {MoveType::ZY, {1, 18, 27}},
      {MoveType::ZXY, {9, 18, 27}},  {MoveType::XY, {9, 18, 3}}, {MoveType::OnlyX, {9, 2, 3}},
      {MoveType::OnlyY, {1, 18, 3}},
  };
  follower->xOffset = 1;
  follower->yOffset = 2;
  follower->zOffset = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // Every case starts from the same place; otherwise coordinates moved by the case before would
    // look like ones this type had taken.
    follower->transform().set_position({1, 2, 3});
    follower->moveType = c.type;
    Step(3);
    const Vector3 at = follower->transform().position();
    EXPECT_NEAR(at.x, c.expected.x, 1e-3f);
    EXPECT_NEAR(at.y, c.expected.y, 1e-3f);
    EXPECT_NEAR(at.z, c.expected.z, 1e-3f);
  }
}

TEST_F(FollowTargetTest, BeforePlayStartsNothingMovesAndAnUndefinedTypeIsReported) {
  started = false;
  Step(5);
  EXPECT_EQ(follower->transform().position(), Vector3(1, 2, 3));
  started = true;
  // 42 matches no enumerator. The follower must report it and stay where it is instead of falling
  // into one of the defined moves.
  follower->moveType = static_cast<MoveType>(42);
  Step();
  EXPECT_EQ(follower->transform().position(), Vector3(1, 2, 3));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "MoveType 42 is not defined"));
}

TEST_F(FollowTargetTest, ClearParametersRestoresThePoseOfTheFirstActivation) {
  engine::GameObject& child = engine::GameObject::Create("Arm");
  child.transform().SetParent(&follower->transform(), false);
  child.transform().set_localPosition({0, 1, 0});
  engine::GameObject& grandchild = engine::GameObject::Create("Lens");
  grandchild.transform().SetParent(&child.transform(), false);
  grandchild.transform().set_localPosition({0, 0, -2});
  // The pose is recorded here by hand, after both children are attached, so that it includes them.
  // The changes further down must come after this call.
  follower->SetParametersATStart();
  follower->target = nullptr;  // only the arm turns
  engine::GameObject& look = engine::GameObject::Create("Look");
  look.transform().set_position({-50, 0, 3});
  follower->lookAtTarget = &look.transform();
  follower->lookAt = true;
  // The arm sits at (1, 3, 3) and the look target lies towards -x, which is a yaw of 270, or 90
  // degrees the short way round. With a tenth of the rest covered each frame, 100 frames leave 90
  // * 0.9^100, about 0.002 degrees, well inside the tolerance.
  Step(100);  // each frame starts a ten-frame turn anew: a tenth of the rest a frame
  EXPECT_NEAR(child.transform().eulerAngles().y, 270, 0.5f) << "the arm faces the look target";
  // Both levels below the follower are moved, so the restore has to reach the grandchild and not
  // just the direct child.
  child.transform().set_localPosition({5, 5, 5});
  grandchild.transform().set_localPosition({7, 7, 7});
  started = false;
  follower->ClearParameters();
  EXPECT_EQ(follower->transform().position(), Vector3(1, 2, 3));
  EXPECT_EQ(child.transform().localPosition(), Vector3(0, 1, 0));
  EXPECT_NEAR(child.transform().eulerAngles().y, 0, 1e-3f);
  EXPECT_EQ(grandchild.transform().localPosition(), Vector3(0, 0, -2));
}

class VirtualCameraCompanionsTest : public engine::test::WorldTest {
 protected:
  VirtualCameraCompanionsTest() {
    engine::GameObject& eye = engine::GameObject::Create("Eye");
    eye.transform().set_position({0, 10, -10});
    camera = &eye.AddComponent<engine::VirtualCamera>();
    // With noise on every axis, a gain other than zero shifts the camera. Tests that compare exact
    // positions therefore set amplitudeGain to 0 first.
    camera->noiseAmplitude = {1, 1, 1};
  }
  engine::VirtualCamera* camera = nullptr;
};

// A curve over real seconds: 0 at 0, 2 at 0.5 s, 0 at 1 s. Slow motion does not stretch it.
TEST_F(VirtualCameraCompanionsTest, TheDeathShakeFollowsItsCurveInRealTimeAndEndsAtZero) {
  auto& shake = camera->gameObject().AddComponent<PlayerDeathCameraShake>();
  // Each key holds a time, a value and its slopes. The slope of 0 at the middle key makes 2 the
  // highest point of the curve, which the loop below looks for.
  shake.ampliduteByRealTime = {{0, 0, 4, 4}, {0.5f, 2, 0, 0}, {1, 0, -4, -4}};
  Step();
  // At a tenth of the speed, 50 frames are about 0.83 s of real time but only 0.083 s of game
  // time. A shake timed by game time would get nowhere near the peak of 2.
  engine::Time::set_timeScale(0.1f);
  EventManager::Invoke(CameraEM::StartShake);
  float highest = 0;
  for (int frame = 0; frame < 50; ++frame) {
    Step();
    highest = std::max(highest, camera->amplitudeGain);
  }
  EXPECT_NEAR(highest, 2, 0.05f);
  EXPECT_TRUE(shake.IsShaking());
  Step(20);  // past 1 s of real time
  EXPECT_FALSE(shake.IsShaking());
  EXPECT_EQ(camera->amplitudeGain, 0);

  struct Stop {
    const char* name;
    void (*raise)();
  } const stops[] = {
      {"StopShake", [] { EventManager::Invoke(CameraEM::StopShake); }},
      {"EndGame", [] { EventManager::Invoke(GameStatesEM::EndGame); }},
  };
  for (const Stop& stop : stops) {
    SCOPED_TRACE(stop.name);
    // The earlier shake has run out, so this also shows that the component can be started again.
    // After 20 frames, about a third of a second, the curve is still rising and the gain is above
    // zero.
    shake.StartShake();
    Step(20);
    ASSERT_GT(camera->amplitudeGain, 0);
    // Both events must end the shake and clear the gain at once, without waiting for another
    // frame.
    stop.raise();
    EXPECT_FALSE(shake.IsShaking());
    EXPECT_EQ(camera->amplitudeGain, 0);
  }
}

TEST_F(VirtualCameraCompanionsTest, AShakeCurveWithoutKeysEndsAtOnce) {
  auto& shake = camera->gameObject().AddComponent<PlayerDeathCameraShake>();
  Step();
  // The gain starts at 0.7 so that the zero checked below has to be written by the shake and is
  // not just left over.
  camera->amplitudeGain = 0.7f;
  shake.StartShake();
  Step(3);
  EXPECT_FALSE(shake.IsShaking());
  EXPECT_EQ(camera->amplitudeGain, 0);
}

TEST_F(VirtualCameraCompanionsTest, SetPlayerPointsTheCameraAtThePlayer) {
  camera->gameObject().AddComponent<VirtualCameraPlayerTargetSetter>();
  engine::GameObject& player = engine::GameObject::Create("Player");
  EventManager::Invoke<engine::Ref<engine::GameObject>>("SetPlayer", engine::Ref(&player));
  EXPECT_EQ(camera->follow.get(), &player.transform());
  // An empty reference is a valid payload. The setter must ignore it, or the camera would lose the
  // target it already has.
  EventManager::Invoke<engine::Ref<engine::GameObject>>("SetPlayer",
                                                        engine::Ref<engine::GameObject>());
  EXPECT_EQ(camera->follow.get(), &player.transform()) << "no player, no change";
}

TEST_F(VirtualCameraCompanionsTest, TheResetReturnsOverTheStartKeepingTheHeight) {
  auto& reseter = camera->gameObject().AddComponent<VirtualCameraPositionReseter>();
  camera->amplitudeGain = 0;
  // This frame runs while the camera is still at its start pose, (0, 10, -10) with no turn, which
  // is the pose the reset has to return to.
  Step();
  camera->transform().set_eulerAngles({0, 90, 0});
  // The warp moves the camera by the given difference: (0, 10, -10) plus (5, 3, 7) is (5, 13, -3).
  // The assertion below confirms this before the reset is tried.
  camera->OnTargetObjectWarped({5, 3, 7});
  Step();
  ASSERT_EQ(camera->transform().position(), Vector3(5, 13, -3));
  reseter.ResetPosition();
  Step();
  // Only x and z go back to the start values. The height stays at the 13 the warp left, not the 10
  // the camera began with, while the turn is undone as well.
  EXPECT_EQ(camera->transform().position(), Vector3(0, 13, -10));
  EXPECT_NEAR(camera->transform().eulerAngles().y, 0, 1e-3f);
}

TEST_F(VirtualCameraCompanionsTest, LockCameraYHoldsTheHeightWhileEnabled) {
  auto& lock = camera->gameObject().AddComponent<LockCameraY>();
  camera->amplitudeGain = 0;
  engine::GameObject& player = engine::GameObject::Create("Player");
  player.transform().set_position({0, 30, 0});
  camera->follow = &player.transform();
  camera->followOffset = {0, 2, -4};
  Step();
  // Following alone would put the camera at the player plus the offset, (0, 32, -4). The lock
  // replaces only the height, with the 10 the camera started at, and leaves x and z to the follow.
  EXPECT_EQ(camera->transform().position(), Vector3(0, 10, -4));
  // With the lock off, the next frame goes straight to the followed height, 30 + 2 = 32, so the
  // lock leaves nothing behind in the camera.
  lock.set_enabled(false);
  Step();
  EXPECT_EQ(camera->transform().position(), Vector3(0, 32, -4));
}

}  // namespace
}  // namespace flockguard
