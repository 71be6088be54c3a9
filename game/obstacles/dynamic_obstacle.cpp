/*
 * Drives an obstacle by one parameter. In automatic motion FixedUpdate folds the running time into
 * the parameter's range and passes it to SetValue, which has Validate prepare the body and the
 * moving type before the moving type places the body. The first value to get that far may be
 * replaced by the one the starting position stands for.
 */
#include "game/obstacles/dynamic_obstacle.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/log/log.h"
#include "engine/math/scalar.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(DynamicObstacle) {
  type.Field("_movingType", &DynamicObstacle::_movingType)
      .Field("_speed", &DynamicObstacle::_speed)
      .Field("_autoMove", &DynamicObstacle::_autoMove)
      .Field("_autoLoopType", &DynamicObstacle::_autoLoopType)
      .Field("StartMoveFromThisPosition", &DynamicObstacle::StartMoveFromThisPosition)
      .Field("Handler", &DynamicObstacle::Handler)
      .Property("Value", &DynamicObstacle::Value, &DynamicObstacle::SetValue);
}

void DynamicObstacle::FixedUpdate() {
  if (!_autoMove) return;
  // At a _time of 1.25, PingPong gives 0.75 and Repeat gives 0.25.
  SetValue(_autoLoopType == AutoModeLoopType::PingPong ? engine::PingPong(_time, 1)
                                                       : engine::Repeat(_time, 1));
  // Added after SetValue, so a _time that Validate has just set is counted on from. A speed of 0.5
  // covers the path in 2 seconds, there and back in 4.
  _time += engine::Time::fixedDeltaTime() * _speed;
}

void DynamicObstacle::SetValue(float value) {
  // Said once: automatic motion asks every step.
  if (_movingType == nullptr || !Handler) {
    if (!missingTold_) {
      engine::Log::Error("DynamicObstacle on '{}': {}", gameObject().name(),
                         _movingType == nullptr ? kNoMovingType : "it has no Handler");
      missingTold_ = true;
    }
    return;
  }
  _value = std::clamp(value, 0.f, 1.f);
  // Must stay between the clamp and Update: it may overwrite _value, and Update has to get the new
  // one.
  Validate();
  _movingType->Update(_value);
}

void DynamicObstacle::Validate() {
  if (!Handler->isKinematic()) {
    engine::Log::Warning("DynamicObstacle on '{}': {}", gameObject().name(), kNotKinematic);
    Handler->set_isKinematic(true);
  }
  // Equal once Init has bound this body, so the starting value is not taken again on later calls.
  if (_movingType->Handler() == Handler.get()) return;
  _movingType->Init(*Handler, *this);
  if (!StartMoveFromThisPosition) return;
  if (const auto* inverse = dynamic_cast<const IInverseValue*>(_movingType.get())) {
    // _value places the body in this call and _time lets automatic motion go on from the same
    // point, so an obstacle standing at 0.25 does not jump to 0.
    _value = _time = inverse->GetValue();
  } else {
    engine::Log::Warning("DynamicObstacle on '{}': {}", gameObject().name(), kNoInverse);
  }
}

}  // namespace flockguard
