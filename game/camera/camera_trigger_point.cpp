/*
 * Turns a unit's entry into a collider into one MoveToPoint call on the level controller, then
 * removes the trigger. The station comes from the controller's InitializeCamera through SetPoint,
 * or from a parent CameraPoint found in Start if none is set by then. Colliders that belong to no
 * unit are ignored and leave the trigger in place.
 */
#include "game/camera/camera_trigger_point.h"

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/reflect/type_builder.h"
#include "game/camera/camera_controller.h"
#include "game/camera/camera_point.h"
#include "game/units/unit.h"
#include "game/units/unit_info.h"

namespace flockguard {

FG_DEFINE_TYPE(CameraTriggerPoint) {
  type.Field("isPlayerCollider", &CameraTriggerPoint::isPlayerCollider)
      .Field("trigger", &CameraTriggerPoint::trigger_)
      .Field("point", &CameraTriggerPoint::point_);
}

void CameraTriggerPoint::Start() {
  trigger_ = GetComponent<engine::Collider>();
  if (trigger_) {
    trigger_->set_isTrigger(true);
  } else {
    engine::Log::Error("CameraTriggerPoint '{}' has no collider; no unit can enter it", name());
  }
  if (!point_) point_ = GetComponentInParent<CameraPoint>();
}

void CameraTriggerPoint::OnTriggerEnter(engine::Collider& other) {
  // GetComponentInParent starts at the collider's own object.
  Unit* unit = other.GetComponentInParent<Unit>();
  if (unit == nullptr) return;
  // A unit without info does not count as a player unit: with isPlayerCollider set it cannot move
  // the camera, yet it still uses the trigger up.
  const bool allowed =
      !isPlayerCollider || (unit->GetUnitInfo() != nullptr && unit->GetUnitInfo()->isPlayerUnit);
  if (allowed) {
    CameraController* controller = CameraController::Instance();
    if (controller == nullptr) {
      engine::Log::Error("CameraTriggerPoint '{}': no level camera controller to move", name());
    } else if (!point_) {
      engine::Log::Error("CameraTriggerPoint '{}' has no station to send the camera to", name());
    } else {
      controller->MoveToPoint(*point_);
    }
  }
  // Used up by the first unit of any kind: later contacts of this step are not heard either.
  set_enabled(false);
  engine::Destroy(&gameObject());
}

}  // namespace flockguard
