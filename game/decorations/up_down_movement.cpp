/*
 * Keeps an object moving between two heights by chaining tweens: the completion of each leg starts
 * the opposite one, so the motion goes on until OnDisable stops it. OnEnable must record the
 * centre height before the first leg, because both legs measure their ends from it.
 */
#include "game/decorations/up_down_movement.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/tweens.h"

namespace flockguard {

FG_DEFINE_TYPE(UpDownMovement) {
  type.Field("_offset", &UpDownMovement::_offset)
      .Field("_speed", &UpDownMovement::_speed)
      .Field("_randomDelay", &UpDownMovement::_randomDelay)
      .Field("_maxDelay", &UpDownMovement::_maxDelay)
      .Field("_startDirection", &UpDownMovement::_startDirection)
      .Field("_ease", &UpDownMovement::_ease);
}

void UpDownMovement::OnEnable() {
  // Taken anew at each enable, so the centre is wherever the object stands then.
  _initialPositionY = transform().localPosition().y;
  // A speed of 0 (or less) would make every leg last for ever.
  if (!(_speed > 0) || !std::isfinite(_speed)) {
    engine::Log::Error("UpDownMovement on '{}': _speed {} must be above 0; it stands still",
                       gameObject().name(), _speed);
    return;
  }
  if (_randomDelay) {
    Invoke(
        "StartMotion", [this] { StartMotion(); }, engine::Random::Current().Range(0.f, _maxDelay));
  } else {
    StartMotion();
  }
}

void UpDownMovement::OnDisable() {
  // Both stages need stopping: a delayed start still waiting, and a running tween whose completion
  // would begin another leg.
  CancelInvoke("StartMotion");
  engine::Tweens::Kill(transform());
}

void UpDownMovement::StartMotion() {
  if (_startDirection == Direction::Up) {
    MoveUp();
  } else {
    MoveDown();
  }
}

void UpDownMovement::MoveUp() {
  const float top = _initialPositionY + _offset;
  MoveTo(top, top - transform().localPosition().y, &UpDownMovement::MoveDown);
}

void UpDownMovement::MoveDown() {
  const float bottom = _initialPositionY - _offset;
  MoveTo(bottom, transform().localPosition().y - bottom, &UpDownMovement::MoveUp);
}

// Time is distance over speed, so 2 units at speed 4 take 0.5 seconds; fabs keeps it from going
// negative when `_offset` is negative.
void UpDownMovement::MoveTo(float height, float distance, void (UpDownMovement::*next)()) {
  engine::Transform& moved = transform();
  engine::Vector3 end = moved.position();
  end.y = height;
  engine::DOMove(moved, end, std::fabs(distance) / _speed).SetEase(_ease).OnComplete([this, next] {
    (this->*next)();
  });
}

}  // namespace flockguard
