/*
 * Builds a complete camera rig in code, with tweening and physics attached to the test world, so
 * that a test just has to add states and step. The constructor creates root, pivot and camera
 * object, hands the manager its parts and gives it a target. The pointers kept here do not own
 * anything; they give tests direct access to the components.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/tween/tween_manager.h"
#include "game/camera_rig/camera_holder.h"
#include "game/camera_rig/camera_manager.h"
#include "game/camera_rig/camera_mover.h"
#include "game/camera_rig/camera_rotator.h"
#include "game/camera_rig/camera_state_switcher.h"
#include "game/camera_rig/follow_camera_state.h"
#include "game/camera_rig/rig_play_state.h"
#include "tests/support/engine/world_fixture.h"

namespace flockguard::test {

// A rig as an arena builds it: the manager, the switcher and the mover on the root, the rotator
// on a pivot under it, the camera under that. The states are given before the first step.
class RigTest : public engine::test::WorldTest {
 protected:
  RigTest() {
    engine::GameObject& root = engine::GameObject::Create("Rig");
    manager = &root.AddComponent<CameraManager>();
    switcher = &root.AddComponent<CameraStateSwitcher>();
    mover = &root.AddComponent<CameraMover>();
    engine::GameObject& pivot = engine::GameObject::Create("Pivot");
    pivot.transform().SetParent(&root.transform(), false);
    rotator = &pivot.AddComponent<CameraRotator>();
    engine::GameObject& eye = engine::GameObject::Create("Main Camera");
    eye.transform().SetParent(&pivot.transform(), false);
    camera = &eye.AddComponent<engine::Camera>();
    holder = &eye.AddComponent<CameraHolder>();
    holder->mainCamera = camera;
    manager->holder = holder;
    manager->stateSwitcher = switcher;
    manager->mover = mover;
    manager->rotator = rotator;
    target = &engine::GameObject::Create("Target");
    // The target has no rigidbody, so the manager follows the object itself in either mode and a
    // test can steer the rig by moving its transform.
    manager->SetTarget(*target);
  }
  // The play state is static and would carry over into the next test, along with callbacks that
  // may refer to locals of the finished one.
  ~RigTest() override { RigPlayState::Disconnect(); }

  // A transition time of 0 or less makes the switcher take over offset, smoothing and field of
  // view at once. The smoothing is the share of the remaining way covered per move: 0.125 closes
  // in gradually, 1 arrives in one move.
  static std::shared_ptr<FollowCameraState> Follow(engine::Vector3 offset, float transitionTime,
                                                   float smoothSpeed = 0.125f, float fov = 70) {
    auto state = std::make_shared<FollowCameraState>();
    state->offset = offset;
    state->transitionTime = transitionTime;
    state->smoothSpeed = smoothSpeed;
    state->fov = fov;
    return state;
  }

  // As members, these two are built before the constructor body adds components, and are destroyed
  // before the base fixture.
  engine::TweenManager tweens{world};
  engine::PhysicsWorld physics{world};
  CameraManager* manager = nullptr;
  CameraStateSwitcher* switcher = nullptr;
  CameraMover* mover = nullptr;
  CameraRotator* rotator = nullptr;
  CameraHolder* holder = nullptr;
  engine::Camera* camera = nullptr;
  engine::GameObject* target = nullptr;
};

}  // namespace flockguard::test
