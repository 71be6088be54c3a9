#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/physics/rigidbody.h"
#include "game/obstacles/auto_mode_loop_type.h"
#include "game/obstacles/dynamic_moving_type.h"

namespace flockguard {

// A platform, blade or block driven along its path by one parameter in [0, 1]; its moving type
// turns the parameter into a pose of the kinematic `Handler`.
class DynamicObstacle final : public engine::Behaviour {
  FG_REFLECTED(DynamicObstacle, engine::Behaviour)

 public:
  static constexpr const char* kNoMovingType = "тип передвижения не задан";
  static constexpr const char* kNotKinematic = "Динамическим препядствиям запрещено иметь физику";
  static constexpr const char* kNoInverse =
      "этот тип передвижение не умеет начинать движение с стартовой позиции";

  void FixedUpdate() override;

  float Value() const { return _value; }
  // Moves the obstacle; the first value applied may start it from where it stands.
  void SetValue(float value);
  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }
  AutoModeLoopType AutoLoopType() const { return _autoLoopType; }
  void SetAutoLoopType(AutoModeLoopType type) { _autoLoopType = type; }
  const std::shared_ptr<DynamicMovingType>& MovingType() const { return _movingType; }
  void SetMovingType(std::shared_ptr<DynamicMovingType> type) { _movingType = std::move(type); }

  engine::Ref<engine::Rigidbody> Handler;
  bool StartMoveFromThisPosition = true;
  std::shared_ptr<DynamicMovingType> _movingType;
  float _speed = 0;
  bool _autoMove = true;
  AutoModeLoopType _autoLoopType = AutoModeLoopType::PingPong;

 private:
  void Validate();

  float _value = 0;
  float _time = 0;
  bool missingTold_ = false;
};

}  // namespace flockguard
