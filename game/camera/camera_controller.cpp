#include "game/camera/camera_controller.h"

#include <algorithm>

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
      .Field("curCamera", &CameraController::curCamera)
      .Field("curPoint", &CameraController::curPoint)
      .Field("following", &CameraController::following)
      .Field("followingPoint", &CameraController::followingPoint)
      .Field("canCentre", &CameraController::canCentre)
      .Method("TurnOnLookAt", &CameraController::TurnOnLookAt);
}

void CameraController::Awake() {
  instance_ = this;
}

void CameraController::Start() {
  if (!followingPoint)
    followingPoint = &gameObject().world().CreateGameObject("Camera Follow").transform();
  following.clear();
}

void CameraController::Update() {
  if (canCentre && curPoint && curPoint->FollowingForUnits()) LookAtCenter(rotateFollowSpeed);
}

void CameraController::OnDestroy() {
  // The camera may outlive the controller (or go first when the scene closes).
  if (curCamera && engine::TweenManager::HasCurrent())
    engine::Tweens::Kill(curCamera->gameObject(), false);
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
    engine::DestroyImmediate(copy);
    return;
  }
  // The new camera is built before the old one goes, so a broken template keeps the old one.
  if (engine::GameObject* earlier = cameraObject_.get()) engine::DestroyImmediate(earlier);
  cameraObject_ = copy;
  curCamera = camera;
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
    trigger->SetPoint(station);
    // The volume is invisible in play.
    if (auto* renderer = trigger->GetComponent<engine::Renderer>()) renderer->set_enabled(false);
  }

  CameraPoint* start = startPoint.get();
  if (start == nullptr || start->MovePoint() == nullptr || start->RotatePoint() == nullptr) {
    engine::Log::Error(
        "CameraController of '{}': startPoint, with its movePoint and rotatePoint, must be set",
        name());
    return;
  }
  if (!curCamera) {
    engine::Log::Error("CameraController of '{}': no camera to place; SetupCamera first", name());
    return;
  }
  engine::Camera& camera = *curCamera;
  engine::DOFieldOfView(camera, &FieldOfView, &SetFieldOfView, start->Fov(), 0);
  engine::DOMove(camera.transform(), start->MovePoint()->position(), 0);
  engine::DOLookAt(camera.transform(), start->RotatePoint()->position(), 0);
  if (CameraTriggerPoint* trigger = start->CameraTrigger()) trigger->set_enabled(false);
}

void CameraController::MoveToPoint(CameraPoint& toPoint) {
  if (!curCamera) {
    engine::Log::Error("CameraController of '{}': no camera to move to '{}'", name(),
                       toPoint.name());
    return;
  }
  if (toPoint.MovePoint() == nullptr || toPoint.RotatePoint() == nullptr) {
    engine::Log::Error("CameraPoint '{}' needs both movePoint and rotatePoint", toPoint.name());
    return;
  }
  canCentre = false;
  if (toPoint.FollowingForUnits()) following.emplace_back(&toPoint.RotatePoint()->gameObject());
  if (CameraPoint* previous = curPoint.get();
      previous != nullptr && previous->FollowingForUnits() && previous->RotatePoint() != nullptr) {
    const engine::GameObject* look = &previous->RotatePoint()->gameObject();
    auto found = std::find(following.begin(), following.end(), look);
    if (found != following.end()) following.erase(found);
  }

  engine::Camera& camera = *curCamera;
  engine::DOFieldOfView(camera, &FieldOfView, &SetFieldOfView, toPoint.Fov(),
                        toPoint.FovDuration());
  engine::DOMove(camera.transform(), toPoint.MovePoint()->position(), toPoint.MoveTime());
  curPoint = &toPoint;

  const float half = toPoint.MoveTime() * 0.5f;
  if (toPoint.FollowingForUnits()) StartRoutine(CentreRoutine(half));
  // Not cancelled by a later move: it then acts on the newer station.
  Invoke("TurnOnLookAt", half);
}

void CameraController::TurnOnLookAt() {
  CameraPoint* station = curPoint.get();
  if (station == nullptr) return;
  if (station->FollowingForUnits()) {
    canCentre = true;
    return;
  }
  if (!curCamera || station->RotatePoint() == nullptr) return;
  engine::DOLookAt(curCamera->transform(), *station->RotatePoint(), station->RotateTime());
}

engine::Routine CameraController::CentreRoutine(float duration) {
  float remaining = duration;
  while (remaining > 0) {
    if (!curCamera) co_return;
    const engine::Vector3 centre = GetCenterCamera();
    const float distance = engine::Distance(centre, curCamera->transform().position());
    LookAtCenter(distance / duration);
    remaining -= engine::Time::deltaTime();
    co_await engine::EndOfFrame{};
  }
}

void CameraController::LookAtCenter(float speed) {
  if (!curCamera) return;
  engine::Transform& eye = curCamera->transform();
  const engine::Vector3 centre = GetCenterCamera();
  const engine::Quaternion desired =
      engine::LookRotation(centre - eye.position(), engine::vec3::up);
  eye.set_rotation(
      engine::RotateTowards(eye.rotation(), desired, engine::Time::deltaTime() * speed));
}

engine::Vector3 CameraController::GetCenterCamera() {
  // Objects destroyed while kept in frame are skipped.
  auto first = std::find_if(
      following.begin(), following.end(),
      [](const engine::Ref<engine::GameObject>& entry) { return static_cast<bool>(entry); });
  if (first == following.end()) return engine::vec3::zero;
  engine::Bounds box((*first)->transform().position(), engine::vec3::zero);
  for (auto it = first; it != following.end(); ++it) {
    if (*it) box.Encapsulate((*it)->transform().position());
  }
  const CameraPoint* station = curPoint.get();
  const engine::Transform* look = station != nullptr ? station->RotatePoint() : nullptr;
  const engine::Vector3 centre(box.center.x, look != nullptr ? look->position().y : box.center.y,
                               box.center.z);
  if (!followingPoint) return centre;
  followingPoint->set_position(centre);
  return followingPoint->position();
}

}  // namespace flockguard
