/*
 * Fixes a station's checkpoint marker to its trigger at start and offers two opposite editing
 * tools: SetPointsToCamera copies a camera's view into the station, and SetCameraToPoint applies
 * the station to a camera. The gliding itself is left to the camera controller, which reads the
 * station's values.
 */
#include "game/camera/camera_point.h"

#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/physics/physics.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "game/camera/camera_trigger_point.h"

namespace flockguard {

FG_DEFINE_TYPE(CameraPoint) {
  type.Field("cameraTrigger", &CameraPoint::cameraTrigger)
      .Field("checkpointVisual", &CameraPoint::checkpointVisual)
      .Field("rotatePoint", &CameraPoint::rotatePoint)
      .Field("rotateTime", &CameraPoint::rotateTime)
      .Field("movePoint", &CameraPoint::movePoint)
      .Field("moveTime", &CameraPoint::moveTime)
      .Field("fov", &CameraPoint::fov)
      .Field("fovDuration", &CameraPoint::fovDuration)
      .Field("followingForUnits", &CameraPoint::followingForUnits)
      .Field("curCamera", &CameraPoint::curCamera)
      .Method("SetPointsToCamera", &CameraPoint::SetPointsToCamera)
      .Method("SetCameraToPoint", &CameraPoint::SetCameraToPoint);
}

void CameraPoint::Start() {
  if (!cameraTrigger || !checkpointVisual) {
    engine::Log::Error("CameraPoint '{}': cameraTrigger and checkpointVisual must be set", name());
    return;
  }
  engine::Transform& marker = checkpointVisual->transform();
  const engine::Vector3 at = cameraTrigger->transform().position();
  // Only x and z come from the trigger. With the trigger at (4, 3, 7) and the marker at height
  // 0.1, the marker lands at (4, 0.1, 7).
  marker.set_position({at.x, marker.position().y, at.z});
  // This ties the marker to an object that is destroyed once a unit has entered it.
  marker.SetParent(&cameraTrigger->transform());
  // The start station's trigger is switched off, so its marker stays hidden.
  checkpointVisual->SetActive(cameraTrigger->enabled());
}

void CameraPoint::SetPointsToCamera() {
  if (!curCamera || !movePoint || !rotatePoint) {
    engine::Log::Error("CameraPoint '{}': curCamera, movePoint and rotatePoint must be set",
                       name());
    return;
  }
  engine::Camera& camera = *curCamera;
  // The field of view and position are taken before the look point is searched for, so they are
  // kept even when the search cannot run.
  fov = camera.fieldOfView;
  movePoint->set_position(camera.transform().position());
  if (!engine::PhysicsWorld::HasCurrent()) {
    engine::Log::Error("CameraPoint '{}': no physics world to find the look point in", name());
    return;
  }
  // The ray passes through the middle of the view. If it hits nothing within the search distance,
  // the look point stays where it was.
  const engine::Ray view = camera.ViewportPointToRay({0.5f, 0.5f, 0});
  engine::RaycastHit hit;
  if (engine::Physics::Raycast(view.origin, view.direction, &hit, kLookSearchDistance))
    rotatePoint->set_position(hit.point);
}

void CameraPoint::SetCameraToPoint() {
  engine::Camera* camera = curCamera ? curCamera.get() : engine::Camera::main();
  if (camera == nullptr || !movePoint || !rotatePoint) {
    engine::Log::Error(
        "CameraPoint '{}': needs movePoint, rotatePoint and a camera (curCamera or the main one)",
        name());
    return;
  }
  engine::Transform& eye = camera->transform();
  // The position comes first, because LookAt works out the turn from where the camera stands.
  eye.set_position(movePoint->position());
  eye.LookAt(rotatePoint->position());
  camera->fieldOfView = fov;
}

}  // namespace flockguard
