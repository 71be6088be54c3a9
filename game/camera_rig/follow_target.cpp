/*
 * Follows a target with short tweens that are replaced on each update while play is started.
 * Followed picks the coordinates to take over, and Update moves the object there and then turns
 * its first child. The start pose is captured in Awake: the object's own in world space, those of
 * the child and grandchild in local space. ClearParameters writes the same values back, so a
 * capture has to come before it.
 */
#include "game/camera_rig/follow_target.h"

#include <stdexcept>
#include <string>

#include "engine/core/time.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/reflect/type_builder.h"
#include "engine/tween/transform_tweens.h"
#include "game/camera_rig/rig_play_state.h"

namespace flockguard {

FG_DEFINE_TYPE(FollowTarget) {
  type.Field("lookAt", &FollowTarget::lookAt)
      .Field("LookAtTarget", &FollowTarget::lookAtTarget)
      .Field("target", &FollowTarget::target)
      .Field("MoveType", &FollowTarget::moveType)
      .Field("YOffset", &FollowTarget::yOffset)
      .Field("XOffset", &FollowTarget::xOffset)
      .Field("ZOffset", &FollowTarget::zOffset)
      .Field("cameraSpeed", &FollowTarget::cameraSpeed)
      .Field("inCamera", &FollowTarget::inCamera)
      .Field("endAnimation", &FollowTarget::endAnimation)
      .Method("SetParametersATStart", &FollowTarget::SetParametersATStart)
      .Method("ClearParameters", &FollowTarget::ClearParameters)
      .Method("AAAAASTOP", &FollowTarget::AAAAASTOP);
}

engine::Transform* FollowTarget::FirstChild() const {
  return transform().childCount() > 0 ? &transform().GetChild(0) : nullptr;
}

// The first child's own first child, not the object's second one.
engine::Transform* FollowTarget::SecondChild() const {
  engine::Transform* first = FirstChild();
  return first && first->childCount() > 0 ? &first->GetChild(0) : nullptr;
}

void FollowTarget::Awake() {
  SetParametersATStart();
}

// A later call replaces the stored pose with the present one. Where the camera or a child is
// missing, the values stored before are kept.
void FollowTarget::SetParametersATStart() {
  if (const engine::Camera* camera = inCamera.get()) startFoV_ = camera->fieldOfView;
  startPosition1_ = transform().position();
  startRotation1_ = transform().rotation();
  // Local poses let the children return to their place relative to the parent, whatever the
  // parent's pose is.
  if (const engine::Transform* first = FirstChild())
    start2_ = {first->localPosition(), first->localRotation()};
  if (const engine::Transform* second = SecondChild())
    start3_ = {second->localPosition(), second->localRotation()};
}

void FollowTarget::ClearParameters() {
  if (engine::Camera* camera = inCamera.get()) camera->fieldOfView = startFoV_;
  transform().set_position(startPosition1_);
  transform().set_rotation(startRotation1_);
  // The children are looked up again rather than remembered, so the stored poses go to whichever
  // objects are first in the hierarchy now.
  if (engine::Transform* first = FirstChild()) {
    first->set_localPosition(start2_.position);
    first->set_localRotation(start2_.rotation);
  }
  if (engine::Transform* second = SecondChild()) {
    second->set_localPosition(start3_.position);
    second->set_localRotation(start3_.rotation);
  }
}

void FollowTarget::AAAAASTOP() {
  if (engine::Animator* animator = endAnimation.get()) animator->set_enabled(false);
}

engine::Vector3 FollowTarget::Followed(const engine::Vector3& from,
                                       const engine::Vector3& goal) const {
  // Coordinates the mode does not select keep the object's own value.
  engine::Vector3 to = from;
  const bool x = moveType == MoveType::ZX || moveType == MoveType::ZXY ||
                 moveType == MoveType::XY || moveType == MoveType::OnlyX;
  const bool y = moveType == MoveType::ZY || moveType == MoveType::ZXY ||
                 moveType == MoveType::XY || moveType == MoveType::OnlyY;
  const bool z = moveType == MoveType::OnlyZ || moveType == MoveType::ZX ||
                 moveType == MoveType::ZY || moveType == MoveType::ZXY;
  // Each defined MoveType selects at least one axis, so no axis at all means a value outside the
  // enum.
  if (!x && !y && !z) {
    throw std::out_of_range("FollowTarget of '" + gameObject().name() + "': MoveType " +
                            std::to_string(static_cast<int>(moveType)) + " is not defined");
  }
  // Offsets are subtracted, so a negative one places the object on the positive side: goal.x = 4
  // with xOffset = -1 gives 5.
  if (x) to.x = goal.x - xOffset;
  if (y) to.y = goal.y - yOffset;
  if (z) to.z = goal.z - zOffset;
  return to;
}

void FollowTarget::Update() {
  if (!RigPlayState::IsStarted()) return;
  const float frame = engine::Time::deltaTime();
  if (const engine::Transform* followed = target.get()) {
    // The old tween must go first, or two would write the same position. The new one starts from
    // wherever the old one had got to.
    move_.Kill();
    // cameraSpeed scales the duration, so a larger value follows more slowly: a frame of 0.02 s
    // times 0.2 gives 0.004 s.
    move_ = engine::DOMove(transform(), Followed(transform().position(), followed->position()),
                           frame * cameraSpeed);
    move_.SetEase(engine::Ease::Linear);
  }
  engine::Transform* first = FirstChild();
  const engine::Transform* look = lookAtTarget.get();
  // Comes after the move, so a missing look target or child stops only the turning.
  if (!lookAt || look == nullptr || first == nullptr) return;
  // Measured from the child, as it is the child that turns.
  const engine::Vector3 toLook = look->position() - first->position();
  // With the look target almost straight above or below there is no heading to take, and a turn
  // already running is left alone.
  if (toLook.x * toLook.x + toLook.z * toLook.z < 1e-10f) return;
  const engine::Vector3 current = first->eulerAngles();
  turn_.Kill();
  // Only the yaw changes; pitch and roll are passed back as they are. The turn lasts ten frame
  // times, 0.2 s for a frame of 0.02 s.
  turn_ = engine::DORotate(
      *first, {current.x, engine::EulerAngles(engine::LookRotation(toLook)).y, current.z},
      frame * 10);
  turn_.SetEase(engine::Ease::Linear);
}

}  // namespace flockguard
