#pragma once

#include "engine/core/behaviour.h"
#include "engine/reflect/enum_table.h"
#include "engine/tween/ease.h"

namespace flockguard {

enum class Direction { Up = 0, Down = 1 };
FG_ENUM(Direction, Up, Down)

// Bobs its object up and down by `_offset` round the height it had when enabled, at `_speed`
// units a second, after a random delay so that a row of them does not move in step.
class UpDownMovement final : public engine::Behaviour {
  FG_REFLECTED(UpDownMovement, engine::Behaviour)

 public:
  void OnEnable() override;
  void OnDisable() override;

  float _offset = 1;
  float _speed = 1;
  bool _randomDelay = true;
  float _maxDelay = 3;
  Direction _startDirection = Direction::Up;
  engine::Ease _ease = engine::Ease::Linear;

 private:
  void StartMotion();
  void MoveUp();
  void MoveDown();
  void MoveTo(float height, float distance, void (UpDownMovement::*next)());

  float _initialPositionY = 0;
};

}  // namespace flockguard
