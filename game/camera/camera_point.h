#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace flockguard {

class CameraTriggerPoint;

// One camera station of a level: where the camera goes, what it looks at, its field of view and
// how long the moves take. A follow station keeps the visible units in frame instead of looking
// at a fixed point.
class CameraPoint final : public engine::Behaviour {
  FG_REFLECTED(CameraPoint, engine::Behaviour)

 public:
  void Start() override;

  // Editor tools for placing stations through curCamera.
  // Takes the camera's field of view and position, and looks along its view for the look point.
  void SetPointsToCamera();
  // Puts the camera (curCamera, else the main camera) where this station would.
  void SetCameraToPoint();

  CameraTriggerPoint* CameraTrigger() const { return cameraTrigger.get(); }
  engine::Transform* RotatePoint() const { return rotatePoint.get(); }
  float RotateTime() const { return rotateTime; }
  engine::Transform* MovePoint() const { return movePoint.get(); }
  float MoveTime() const { return moveTime; }
  float Fov() const { return fov; }
  float FovDuration() const { return fovDuration; }
  bool FollowingForUnits() const { return followingForUnits; }

  engine::Ref<CameraTriggerPoint> cameraTrigger;
  engine::Ref<engine::GameObject> checkpointVisual;
  engine::Ref<engine::Transform> rotatePoint;
  float rotateTime = 2;
  engine::Ref<engine::Transform> movePoint;
  float moveTime = 2;
  float fov = 90;  // degrees
  float fovDuration = 2;
  bool followingForUnits = false;
  engine::Ref<engine::Camera> curCamera;

  // How far the look point is searched for along the camera's view.
  static constexpr float kLookSearchDistance = 300;
};

}  // namespace flockguard
