/*
 * Connects the "SetPlayer" event to the camera's follow target: Awake finds the camera and
 * subscribes, and OnDestroy disposes of the subscription, whose handler captures this object.
 */
#include "game/camera_rig/virtual_camera_player_target_setter.h"

#include "engine/core/game_object.h"
#include "engine/reflect/type_builder.h"
#include "game/framework/event_manager.h"

namespace flockguard {

FG_DEFINE_TYPE(VirtualCameraPlayerTargetSetter) {}

void VirtualCameraPlayerTargetSetter::Awake() {
  camera_ = GetComponent<engine::VirtualCamera>();
  AddTo(EventManager::Add<engine::Ref<engine::GameObject>>(
            "SetPlayer",
            [this](const engine::Ref<engine::GameObject>& player) {
              // Resolved at each event, not captured, so a camera that has gone is skipped; an
              // empty player leaves the old target.
              engine::VirtualCamera* camera = camera_.get();
              if (camera != nullptr && player) camera->follow = &player->transform();
            }),
        dispose_);
}

void VirtualCameraPlayerTargetSetter::OnDestroy() {
  dispose_.Dispose();
}

}  // namespace flockguard
