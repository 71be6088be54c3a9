/*
 * Runs a scripted clip with the rig's states frozen from Play until EndAnimation, carrying one end
 * action between the two calls. Both reach the state switcher through the current CameraManager
 * and skip that step when there is none.
 */
#include "game/camera_rig/camera_animator.h"

#include <utility>

#include "engine/reflect/type_builder.h"
#include "game/camera_rig/camera_manager.h"
#include "game/camera_rig/camera_state_switcher.h"

namespace flockguard {

FG_DEFINE_TYPE(CameraAnimator) {
  type.Field("_animator", &CameraAnimator::animator)
      .Field("_disableOnCompletion", &CameraAnimator::disableOnCompletion)
      .Method("EndAnimation", &CameraAnimator::EndAnimation);
}

namespace {

CameraStateSwitcher* ManagerStates() {
  CameraManager* manager = CameraManager::Instance();
  return manager ? manager->States() : nullptr;
}

}  // namespace

void CameraAnimator::Play(const std::string& name, std::function<void()> endAction,
                          bool needDisable) {
  if (CameraStateSwitcher* states = ManagerStates()) states->Freeze();
  // There is room for one pending action: a second Play before EndAnimation drops the earlier
  // action without calling it.
  endAction_ = std::move(endAction);
  disableOnCompletion = needDisable;
  if (engine::Animator* clips = animator.get()) clips->Play(name, 0, 0);
}

void CameraAnimator::EndAnimation() {
  // Taken out first: the action may start the next animation, which keeps its own.
  if (std::function<void()> action = std::exchange(endAction_, nullptr)) action();
  if (engine::Animator* clips = animator.get(); clips && disableOnCompletion) {
    clips->set_enabled(false);
  }
  if (CameraStateSwitcher* states = ManagerStates()) states->Unfreeze();
}

}  // namespace flockguard
