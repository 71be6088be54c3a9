/*
 * Glides one level camera between stations by tweening its field of view, position and rotation.
 * SetupCamera builds the camera and must come before InitializeCamera, which links triggers to
 * stations and places the camera. After that MoveToPoint starts each glide, and half a move later
 * TurnOnLookAt either starts a single turn or sets canCentre_, which lets Update keep turning
 * towards the units. The follow list is shared: camera followers add and remove bodies through
 * Following(), and MoveToPoint adds the look point of a follow station.
 */
#include "game/camera/camera_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/instantiate.h"
#include "engine/assets/template.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/bounds.h"
#include "engine/math/math.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "engine/tween/value_tweens.h"
#include "game/camera/camera_point.h"
#include "game/camera/camera_trigger_point.h"

namespace flockguard {
namespace {

float FieldOfView(const engine::Camera& camera) {
  return camera.fieldOfView;
}
void SetFieldOfView(engine::Camera& camera, float degrees) {
  camera.fieldOfView = degrees;
}

}  // namespace

FG_DEFINE_TYPE(CameraController) {
  type.Field("cameraTemplate", &CameraController::cameraTemplate)
      .Field("startPoint", &CameraController::startPoint)
      .Field("cameraPoints", &CameraController::cameraPoints)
      .Field("rotateFollowSpeed", &CameraController::rotateFollowSpeed)
      .Field("curCamera", &CameraController::curCamera_)
      .Field("curPoint", &CameraController::curPoint_)
      .Field("following", &CameraController::following_)
      .Field("followingPoint", &CameraController::followingPoint)
      .Field("canCentre", &CameraController::canCentre_)
      .Field("safeAreaBottom", &CameraController::safeAreaBottom)
      .Method("TurnOnLookAt", &CameraController::TurnOnLookAt);
}

void CameraController::Awake() {
  instance_ = this;
}

void CameraController::Start() {
  // A follow point wired in the scene is kept; otherwise an empty object is made to carry the
  // centre.
  if (!followingPoint)
    followingPoint = &gameObject().world().CreateGameObject("Camera Follow").transform();
  following_.clear();
}

void CameraController::Update() {
  // MoveToPoint clears canCentre_, so this steady turn pauses at the start of a glide, while
  // CentreRoutine does the turning.
  if (canCentre_ && curPoint_ && curPoint_->FollowingForUnits()) LookAtCenter(rotateFollowSpeed);
}

void CameraController::OnDestroy() {
  // The camera may outlive the controller (or go first when the scene closes).
  if (curCamera_ && engine::TweenManager::HasCurrent())
    engine::Tweens::Kill(curCamera_->gameObject(), false);
}

void CameraController::SetupCamera() {
  if (!cameraTemplate) {
    engine::Log::Error("CameraController of '{}': cameraTemplate is not set; no camera made",
                       name());
    return;
  }
  engine::GameObject* copy = engine::Instantiate(*cameraTemplate);
  if (copy == nullptr) {
    engine::Log::Error("CameraController of '{}': camera template '{}' could not be built", name(),
                       cameraTemplate->name());
    return;
  }
  auto* camera = copy->GetComponentInChildren<engine::Camera>(true);
  if (camera == nullptr) {
    engine::Log::Error("CameraController of '{}': camera template '{}' holds no Camera", name(),
                       cameraTemplate->name());
    // The copy already exists in the world, so it has to go before giving up.
    engine::DestroyImmediate(copy);
    return;
  }
  // The new camera is built before the old one goes, so a broken template keeps the old one.
  if (engine::GameObject* earlier = cameraObject_.get()) engine::DestroyImmediate(earlier);
  // The root is kept apart from the camera because the Camera may sit on a child, and the next
  // set-up has to destroy the whole copy.
  cameraObject_ = copy;
  curCamera_ = camera;
}

void CameraController::InitializeCamera() {
  for (const engine::Ref<CameraPoint>& ref : cameraPoints) {
    CameraPoint* station = ref.get();
    if (station == nullptr) break;
    CameraTriggerPoint* trigger = station->CameraTrigger();
    if (trigger == nullptr) {
      engine::Log::Error("CameraPoint '{}' has no cameraTrigger; it cannot be reached",
                         station->name());
      continue;
    }
    // A station set here takes precedence over the parent search in the trigger's Start, which
    // runs only while no station is set.
    trigger->SetPoint(station);
    // The volume is invisible in play.
    if (auto* renderer = trigger->GetComponent<engine::Renderer>()) renderer->set_enabled(false);
  }

  // The triggers are linked by now, so a bad start station costs only the first placement and not
  // the later moves.
  CameraPoint* start = startPoint.get();
  if (start == nullptr || start->MovePoint() == nullptr || start->RotatePoint() == nullptr) {
    engine::Log::Error(
        "CameraController of '{}': startPoint, with its movePoint and rotatePoint, must be set",
        name());
    return;
  }
  if (!curCamera_) {
    engine::Log::Error("CameraController of '{}': no camera to place; SetupCamera first", name());
    return;
  }
  engine::Camera& camera = *curCamera_;
  engine::DOFieldOfView(camera, &FieldOfView, &SetFieldOfView, start->Fov(), 0);
  engine::DOMove(camera.transform(), start->MovePoint()->position(), 0);
  // The aim is worked out from the station's own position and field of view, not read back from
  // the camera, so it does not depend on when the two tweens above write their values.
  engine::DOLookAt(
      camera.transform(),
      AimPoint(start->MovePoint()->position(), start->RotatePoint()->position(), start->Fov()), 0);
  // The camera already stands at this station, so a unit walking in must not send it here again.
  // CameraPoint::Start reads the same switch to decide whether the marker shows.
  if (CameraTriggerPoint* trigger = start->CameraTrigger()) trigger->set_enabled(false);
}

void CameraController::MoveToPoint(CameraPoint& toPoint) {
  if (!curCamera_) {
    engine::Log::Error("CameraController of '{}': no camera to move to '{}'", name(),
                       toPoint.name());
    return;
  }
  if (toPoint.MovePoint() == nullptr || toPoint.RotatePoint() == nullptr) {
    engine::Log::Error("CameraPoint '{}' needs both movePoint and rotatePoint", toPoint.name());
    return;
  }
  canCentre_ = false;
  // Added before the previous look point is taken out. Moving to the same follow station again
  // thus adds a second entry and erases the first, which leaves one.
  if (toPoint.FollowingForUnits()) following_.emplace_back(&toPoint.RotatePoint()->gameObject());
  if (CameraPoint* previous = curPoint_.get();
      previous != nullptr && previous->FollowingForUnits() && previous->RotatePoint() != nullptr) {
    const engine::GameObject* look = &previous->RotatePoint()->gameObject();
    auto found = std::find(following_.begin(), following_.end(), look);
    if (found != following_.end()) following_.erase(found);
  }

  engine::Camera& camera = *curCamera_;
  engine::DOFieldOfView(camera, &FieldOfView, &SetFieldOfView, toPoint.Fov(),
                        toPoint.FovDuration());
  engine::DOMove(camera.transform(), toPoint.MovePoint()->position(), toPoint.MoveTime());
  // Set only now, because the clean-up of the follow list above still needs the previous station.
  curPoint_ = &toPoint;

  // The turn starts in mid-glide. With the default times of 2 seconds, a plain station starts
  // turning after 1 second and finishes at 3, one second after the camera has arrived. A follow
  // station turns through CentreRoutine for the first second and through Update from then on.
  const float half = toPoint.MoveTime() * 0.5f;
  if (toPoint.FollowingForUnits()) StartRoutine(CentreRoutine(half));
  // Not cancelled by a later move: it then acts on the newer station.
  Invoke("TurnOnLookAt", half);
}

// A follow station only raises the flag, since its target keeps moving and must be tracked frame
// by frame. A plain station gets one tween lasting its rotate time.
void CameraController::TurnOnLookAt() {
  CameraPoint* station = curPoint_.get();
  if (station == nullptr) return;
  if (station->FollowingForUnits()) {
    canCentre_ = true;
    return;
  }
  if (!curCamera_ || station->RotatePoint() == nullptr) return;
  engine::DOLookAt(curCamera_->transform(), LookTarget(*station), station->RotateTime());
}

engine::Vector3 CameraController::AimPoint(const engine::Vector3& eye,
                                           const engine::Vector3& target, float fieldOfView) const {
  const engine::Vector3 sight = target - eye;
  const float distance = engine::Magnitude(sight);
  // With nothing covered there is no shift. An eye practically on the target gives no direction to
  // divide out, so the target is returned as it is.
  if (safeAreaBottom <= 0 || distance < 1e-4f) return target;
  // Pitched down by the angle at which the safe area's middle lies above the screen's middle.
  const engine::Vector3 forward = sight / distance;
  const engine::Vector3 right = engine::Normalized(engine::Cross(engine::vec3::up, forward));
  const engine::Vector3 up = engine::Cross(forward, right);
  // Example: with 0.2 covered, the free part runs from 0.2 to 1 and its middle is 0.6, which is
  // 0.1 of the height or 0.2 of the half height above the screen's middle. At a field of view of
  // 60 degrees the pitch is atan(0.2 × tan 30°), about 6.6 degrees. Looking lower by that angle
  // lifts the target to 0.6.
  const float pitch = std::atan(safeAreaBottom * std::tan(engine::kDeg2Rad * fieldOfView * 0.5f));
  // A pure rotation of the sight line: the aim point is as far from the eye as the target was.
  return eye + (forward * std::cos(pitch) - up * std::sin(pitch)) * distance;
}

engine::Transform& CameraController::LookTarget(const CameraPoint& station) {
  engine::Transform& look = *station.RotatePoint();
  if (safeAreaBottom <= 0 || station.MovePoint() == nullptr) return look;
  if (!aimPoint_) aimPoint_ = &gameObject().world().CreateGameObject("Camera Aim").transform();
  // Uses the station's move point as the eye, not the camera's present position, because the turn
  // starts while the camera is still gliding and has to be right where the glide ends. One aim
  // object serves all stations and is moved for each turn.
  aimPoint_->set_position(
      AimPoint(station.MovePoint()->position(), look.position(), station.Fov()));
  return *aimPoint_;
}

engine::Routine CameraController::CentreRoutine(float duration) {
  float remaining = duration;
  // A duration of zero never enters the loop, so the division below cannot meet it.
  while (remaining > 0) {
    // The camera can be destroyed or replaced between frames, so it is looked up again after each
    // wait.
    if (!curCamera_) co_return;
    const engine::Vector3 centre = GetCenterCamera();
    const float distance = engine::Distance(centre, curCamera_->transform().position());
    // The distance in units over the duration serves as degrees per second: a centre 20 units away
    // with a duration of 1 second gives up to 20 degrees per second. The speed is worked out anew
    // each frame as the camera glides.
    LookAtCenter(distance / duration);
    remaining -= engine::Time::deltaTime();
    co_await engine::EndOfFrame{};
  }
}

void CameraController::LookAtCenter(float speed) {
  if (!curCamera_) return;
  engine::Transform& eye = curCamera_->transform();
  const engine::Vector3 centre = GetCenterCamera();
  // Takes the camera's present position and field of view rather than the station's, since both
  // may still be tweening.
  const engine::Vector3 aim = AimPoint(eye.position(), centre, curCamera_->fieldOfView);
  const engine::Quaternion desired = engine::LookRotation(aim - eye.position(), engine::vec3::up);
  eye.set_rotation(
      engine::RotateTowards(eye.rotation(), desired, engine::Time::deltaTime() * speed));
}

engine::Vector3 CameraController::GetCenterCamera() {
  // Objects destroyed while kept in frame are skipped.
  auto first = std::find_if(
      following_.begin(), following_.end(),
      [](const engine::Ref<engine::GameObject>& entry) { return static_cast<bool>(entry); });
  if (first == following_.end()) return engine::vec3::zero;
  // The box starts at the first living object, as starting at the origin would pull the centre
  // towards it. The result is the middle of the extent, not the average: objects at x 2, 9 and 10
  // give 6, not 7.
  engine::Bounds box((*first)->transform().position(), engine::vec3::zero);
  for (auto it = first; it != following_.end(); ++it) {
    if (*it) box.Encapsulate((*it)->transform().position());
  }
  const CameraPoint* station = curPoint_.get();
  const engine::Transform* look = station != nullptr ? station->RotatePoint() : nullptr;
  // Taking the height from the look point keeps units on higher or lower ground from tilting the
  // camera.
  const engine::Vector3 centre(box.center.x, look != nullptr ? look->position().y : box.center.y,
                               box.center.z);
  if (!followingPoint) return centre;
  followingPoint->set_position(centre);
  return followingPoint->position();
}

}  // namespace flockguard
