/*
 * Moves an object towards a point a little each frame until it counts as arrived. Start records
 * the way back and may begin a preset move; StartMoveToPoint begins one at any time, and Update
 * works only while isFinished is false.
 */
#include "game/decorations/move_to_point.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/vector.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(MoveToPoint) {
  type.Field("movePoint", &MoveToPoint::movePoint)
      .Field("speed", &MoveToPoint::speed)
      .Field("isNeedUseLocalCoords", &MoveToPoint::isNeedUseLocalCoords)
      .Method("ReturnBack", &MoveToPoint::ReturnBack);
}

void MoveToPoint::Start() {
  initPosition = transform().localPosition();
  // Here a zero point means that no move was preset; passed to StartMoveToPoint, zero is a real
  // target.
  if (movePoint != engine::Vector3(0, 0, 0)) isFinished = false;
}

void MoveToPoint::Update() {
  if (isFinished) return;
  const float step = speed * engine::Time::deltaTime();
  engine::Transform& moved = transform();
  if (isNeedUseLocalCoords) {
    moved.set_localPosition(engine::MoveTowards(moved.localPosition(), movePoint, step));
  } else {
    moved.set_position(engine::MoveTowards(moved.position(), movePoint, step));
  }
  if (engine::Distance(movePoint, moved.position()) < kArrivalDistance) isFinished = true;
}

void MoveToPoint::StartMoveToPoint(const engine::Vector3& point, float moveSpeed,
                                   bool useLocalCoords) {
  movePoint = point;
  speed = moveSpeed;
  isNeedUseLocalCoords = useLocalCoords;
  isFinished = false;
}

void MoveToPoint::ReturnBack(float moveSpeed) {
  // Local mode is required, because Start recorded initPosition in local coordinates.
  StartMoveToPoint(initPosition, moveSpeed, true);
}

}  // namespace flockguard
