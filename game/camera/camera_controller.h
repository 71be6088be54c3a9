#pragma once

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {
class Camera;
class Template;
class Transform;
}  // namespace engine

namespace flockguard {

class CameraPoint;

// The level camera: made from a template at the start of each session, placed at the start
// station, and glided from station to station as units walk into their triggers. At follow
// stations it keeps turning towards the centre of the visible units.
class CameraController final : public engine::Behaviour {
  FG_REFLECTED(CameraController, engine::Behaviour)

 public:
  // The level's controller, the one awake last: unit followers and camera triggers find it here.
  static CameraController* Instance() { return instance_.get(); }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Replaces the camera of an earlier set-up with a new one made from cameraTemplate.
  void SetupCamera();
  // Links the stations to their triggers and puts the camera at the start station.
  void InitializeCamera();
  void MoveToPoint(CameraPoint& toPoint);
  // Called by name, half a move after MoveToPoint; acts on the station current by then.
  void TurnOnLookAt();
  // Turns the camera towards the follow centre by at most frame time × speed degrees.
  void LookAtCenter(float speed);
  // The centre of the kept-in-frame objects at the height of the current look point; (0, 0, 0)
  // when nothing is kept in frame.
  engine::Vector3 GetCenterCamera();

  engine::Camera* CurCamera() const { return curCamera_.get(); }
  // The station the camera is at or moving to; null until the first move.
  CameraPoint* CurPoint() const { return curPoint_.get(); }
  std::vector<engine::Ref<engine::GameObject>>& Following() { return following_; }

  std::shared_ptr<engine::Template> cameraTemplate;
  engine::Ref<CameraPoint> startPoint;
  // An empty slot ends the list.
  std::vector<engine::Ref<CameraPoint>> cameraPoints;
  float rotateFollowSpeed = 1;  // degrees per second
  engine::Ref<engine::Transform> followingPoint;
  // The share of the screen's height, from the bottom, that the interface covers (the ability
  // bar): what the camera looks at is framed in the middle of the rest.
  float safeAreaBottom = 0;

 private:
  engine::Routine CentreRoutine(float duration);
  // Where to look from `eye` for `target` to show in the middle of the safe area.
  engine::Vector3 AimPoint(const engine::Vector3& eye, const engine::Vector3& target,
                           float fieldOfView) const;
  // The look target of a plain station's turn, `station`'s look point moved for the safe area.
  engine::Transform& LookTarget(const CameraPoint& station);

  engine::Ref<engine::Camera> curCamera_;
  engine::Ref<engine::GameObject> cameraObject_;  // root of the template copy holding curCamera_
  engine::Ref<CameraPoint> curPoint_;
  engine::Ref<engine::Transform> aimPoint_;  // made when the safe area first moves a look
  std::vector<engine::Ref<engine::GameObject>> following_;
  bool canCentre_ = false;
  static inline engine::Ref<CameraController> instance_;
};

}  // namespace flockguard
